#pragma once

// The staff desk on the system bus, shared by kestrix-guard, Kestrix's guard
// client and kestrix-desk-agent.
//
// The guard, at kDeskPath on its own name (only the desk agent's user may
// call it, by the bus policy):
//   State() -> s                 this workstation's state, a JSON object
//   Command(s id, s by, s action, i minutes, s text) -> s why
//                                handed to Kestrix; why is empty when done
//   signal Changed(s state)      the state, whenever it changes
// Kestrix, at kClientPath on its own connection (it answers only the
// guard's name owner):
//   Apply(s action, i slot, i minutes, s text, s by) -> s why

namespace kestrix::desk_protocol {

inline constexpr char kDeskPath[] = "/org/kestrix/Guard1/Desk";
inline constexpr char kDeskInterface[] = "org.kestrix.Guard1.Desk";
inline constexpr char kClientPath[] = "/org/kestrix/Kestrix1/Desk";
inline constexpr char kClientInterface[] = "org.kestrix.Kestrix1.Desk";

// What a desk command may carry.
inline constexpr int kMinMinutes = 1;
inline constexpr int kMaxMinutes = 600;
inline constexpr int kMaxText = 500;

}  // namespace kestrix::desk_protocol
