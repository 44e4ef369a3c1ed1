#pragma once

// A staff member's command from kestrix/<Name>/command, checked before
// anything is done with it:
//   {"id": "...", "by": "staff name", "action": "add-minutes" | "end-run" |
//    "message" | "lockout" | "release" | "next-patron", "minutes": 10,
//    "text": "...", "at": "2026-12-17T10:00:00+01:00"}
// `minutes` for add-minutes (1-600), `text` for message (1-500 characters);
// `at`, when given, the time it was sent.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kestrix::desk {

inline constexpr int kMaxCommandBytes = 4096;
inline constexpr int kMaxAgeSeconds = 60;

struct Command {
  QString id;
  QString by;
  QString action;
  int minutes = 0;
  QString text;
  // Why it is refused; empty: it may be handed on.
  QString refusal;
};

// `retained`: the broker kept it (a command is never kept: an old one).
Command parseCommand(const QByteArray& payload, bool retained, const QDateTime& now);

// The reply's JSON: {"id": ..., "ok": ..., "why": ...} (no why when ok).
QByteArray replyJson(const QString& id, const QString& why);

// The state's JSON for kestrix/<Name>/state: the guard's state (a JSON
// object: state, and while in use slot, program, secondsLeft, startedAt) with
// the time of the report, "at"; without the guard's (empty, or not an
// object) {"state": "missing", "guard": false, "at": ...}.
QByteArray stateJson(const QByteArray& guardState, const QDateTime& now);

}  // namespace kestrix::desk
