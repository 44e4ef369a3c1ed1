#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kestrix {

// A list of observers. The model fires it; the renderer (or a test) listens.
// The model never knows who observes it.
template <class... Args>
class Signal {
 public:
  using Observer = std::function<void(Args...)>;

  int connect(Observer observer) {
    observers_.emplace_back(++lastId_, std::make_shared<Observer>(std::move(observer)));
    return lastId_;
  }

  void disconnect(int id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
  }

  void emit(Args... args) const {
    if (observers_.empty()) return;
    // An observer may connect or disconnect while we notify.
    const auto snapshot = observers_;
    for (const auto& entry : snapshot) (*entry.second)(args...);
  }

 private:
  std::vector<std::pair<int, std::shared_ptr<Observer>>> observers_;
  int lastId_ = 0;
};

}  // namespace kestrix
