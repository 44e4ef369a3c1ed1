/*
 * Reduces a snapshot to one state for the whole machine and picks the client for a command. Both
 * functions walk the clients in the snapshot's order but rank them differently: deskView puts a
 * lockout before a run, deskTarget a run before a lockout, so they may name different clients.
 */
#include "guard/desk_view.h"

namespace kestrix::guard {

DeskView deskView(const Snapshot& snapshot) {
  DeskView view;
  for (const ClientView& client : snapshot.clients) {
    if (client.lockout) {
      view.state = "lockout";
      view.client = client.name;
      return view;
    }
  }
  for (const ClientView& client : snapshot.clients) {
    if (client.runs.empty()) continue;
    const auto& [slot, run] = *client.runs.begin();
    view.state = "in-use";
    view.client = client.name;
    view.slot = slot;
    view.program = run.title;
    view.startedAgo = snapshot.now - run.started;
    view.started = run.started;
    view.deadline = run.deadline;
    if (run.deadline) {
      // 1000 ms left gives 1, 1001 ms gives 2; a deadline already passed gives 0, not a negative
      // number.
      const Millis left = *run.deadline - snapshot.now;
      // Whole seconds, rounded up: a run with 200 ms left has not run out.
      view.secondsLeft = left.count() <= 0 ? 0 : (left.count() + 999) / 1000;
    }
    return view;
  }
  // Reached only when no client shows a lockout or holds a run.
  if (!snapshot.missing.empty()) view.state = "missing";
  return view;
}

std::string deskTarget(const Snapshot& snapshot, const std::string& action) {
  const bool aboutRun = action == "add-minutes" || action == "end-run";
  for (const ClientView& client : snapshot.clients) {
    if (!client.runs.empty()) return client.name;
  }
  if (aboutRun) return {};
  for (const ClientView& client : snapshot.clients) {
    if (client.lockout) return client.name;
  }
  return snapshot.clients.empty() ? std::string() : snapshot.clients.front().name;
}

}  // namespace kestrix::guard
