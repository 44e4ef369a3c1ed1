#pragma once

// The renderer: one generic mapping from the core's windows and controls to
// Qt widgets. It builds a window's widgets the first time the window is
// shown (or asked for), keeps every widget in step with its control through
// the control's `changed` signal, and turns what a person does into the same
// setters the system's code uses.
//
// Geometry is in twips in the core, 15 to a pixel. Font sizes are points of
// 20 twips, so text keeps its size relative to the controls whatever the
// display's dots per inch.

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace kestrix {
class Kestrix;
class Control;
}  // namespace kestrix

namespace kestrix::gui {

class Renderer {
 public:
  // Needs a QApplication. Build it after the core and destroy it before the core.
  explicit Renderer(Kestrix& app);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The top-level widget of a window, built on first use; null for an
  // unknown window or one that is never shown.
  QWidget* windowWidget(const std::string& windowName);
  // The widget of a control (its window built on first use); null for a
  // control without a face (a tick timer).
  QWidget* widgetFor(const Control& control);

  // Called at the first show event of each window, and once its first paint
  // is done, with the window's name.
  void onFirstShown(std::function<void(const std::string& windowName)> handler);
  void onFirstPainted(std::function<void(const std::string& windowName)> handler);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestrix::gui
