// kestrix-desk-agent's reading of its settings file and of staff commands.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "desk/desk_command.h"
#include "desk/desk_config.h"

namespace kestrix::desk {
namespace {

// Settings text and JSON commands go through parseConfig and parseCommand row by row, and the JSON
// built by replyJson and stateJson is compared with what is expected. The two tables are
// value-parameterized: a row's name becomes the name of its test, and the row itself holds both
// the input and the expected outcome. A parser is judged by the values it returns plus its
// complaints, which are a list of problems for the settings and a refusal text for a command. The
// command and state tests share one fixed time, kNow, so ages and timestamps do not depend on the
// clock of the machine.
struct ConfigCase {
  const char* name;
  const char* text;
  const char* host;
  int port;
  bool tls;
  const char* workstation;
  int problems;
};

class ConfigTest : public ::testing::TestWithParam<ConfigCase> {};

// The number of problems is compared, not their wording, and the first one is printed when the
// count is off. Values are checked even for rows with problems, because parseConfig still returns
// a Config then.
TEST_P(ConfigTest, Reads) {
  const ConfigCase& c = GetParam();
  std::vector<std::string> problems;
  // "ws-host" is the name to fall back on: rows whose text has no Name line expect it back.
  const Config config = parseConfig(c.text, "ws-host", problems);
  EXPECT_EQ(config.host, c.host);
  EXPECT_EQ(config.port, c.port);
  EXPECT_EQ(config.tls, c.tls);
  EXPECT_EQ(config.name, c.workstation);
  EXPECT_EQ(static_cast<int>(problems.size()), c.problems) << (problems.empty() ? "" : problems[0]);
}

// A Broker line that is refused leaves host empty, port 0 and tls false, and costs two problems
// where an absent line costs one. Without a port the scheme decides: 8883 for mqtts, 1883 for
// mqtt. A bad Name is reported yet kept in the result, so a caller has to look at the problems and
// not just at the values.
INSTANTIATE_TEST_SUITE_P(
    Settings, ConfigTest,
    ::testing::Values(
        ConfigCase{"TlsDefaultPort", "Broker=mqtts://desk.example.org\n", "desk.example.org", 8883,
                   true, "ws-host", 0},
        ConfigCase{"PlainWithPortAndName", "# site\n Broker = mqtt://10.0.0.5:1884 \nName=ws-12\n",
                   "10.0.0.5", 1884, false, "ws-12", 0},
        ConfigCase{"Ipv6", "Broker=mqtts://[::1]:8884\n", "::1", 8884, true, "ws-host", 0},
        ConfigCase{"NoBroker", "Name=ws-1\n", "", 0, false, "ws-1", 1},
        ConfigCase{"OtherScheme", "Broker=http://x:80\n", "", 0, false, "ws-host", 2},
        ConfigCase{"BadPort", "Broker=mqtt://x:99999\n", "", 0, false, "ws-host", 2},
        ConfigCase{"HostWithSlash", "Broker=mqtt://x/y:1\n", "", 0, false, "ws-host", 2},
        // A name that would reach other topics: a wildcard, a level.
        ConfigCase{"NameWildcard", "Broker=mqtt://x\nName=+\n", "x", 1883, false, "+", 1},
        ConfigCase{"NameLevel", "Broker=mqtt://x\nName=a/b\n", "x", 1883, false, "a/b", 1},
        ConfigCase{"UnknownKeyAndLine", "Broker=mqtt://x\nColour=red\njunk\n", "x", 1883, false,
                   "ws-host", 2},
        ConfigCase{"CertWithoutKey", "Broker=mqtts://x\nCertFile=/c.pem\n", "x", 8883, true,
                   "ws-host", 1},
        ConfigCase{"CertOverPlain", "Broker=mqtt://x\nCertFile=/c.pem\nKeyFile=/k.pem\n", "x", 1883,
                   false, "ws-host", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// 10:00:00 at +01:00 is 09:00:00 UTC. The row "Fresh", 08:59:05Z, is therefore 55 s old and
// accepted, while "Old", 08:58:59Z, is 61 s old and refused. "Future" lies five minutes ahead. The
// mixed offsets also show that times are compared as instants, not as text.
const QDateTime kNow =
    QDateTime::fromString(QStringLiteral("2026-12-17T10:00:00+01:00"), Qt::ISODate);

QByteArray json(const QJsonObject& object) {
  return QJsonDocument(object).toJson();
}

// The payload is raw bytes rather than a JSON object, so that a row can also hold broken JSON, an
// array or plain filler.
struct CommandCase {
  const char* name;
  QByteArray payload;
  bool retained;
  const char* refusal;  // the start of it; empty: accepted
};

class CommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandTest, Checks) {
  const CommandCase& c = GetParam();
  const Command command = parseCommand(c.payload, c.retained, kNow);
  // Acceptance needs its own branch: every text starts with an empty prefix, so startsWith would
  // pass whatever refusal came back. For refusals the start is enough, which leaves the rest of
  // the sentence free to change.
  if (*c.refusal == '\0') {
    EXPECT_TRUE(command.refusal.isEmpty()) << command.refusal.toStdString();
  } else {
    EXPECT_TRUE(command.refusal.startsWith(QString::fromUtf8(c.refusal)))
        << command.refusal.toStdString();
  }
}

// Builds a message command whose text is the given number of code points. One emoji takes two
// UTF-16 units in a QString and four bytes in UTF-8, so 500 of them are 1000 units and 2000 bytes.
// That is still well below the 4097 bytes of the row "Oversized", so the length of the text is
// what gets tested.
QByteArray text(int characters, char32_t c = U'x') {
  return json({{"id", "t"},
               {"by", "Ann"},
               {"action", "message"},
               {"text", QString::fromUcs4(std::u32string(characters, c).data(), characters)}});
}

// Minutes count from 1 to 600 and must be a JSON number; the text "10" is refused. The 4097 blanks
// are not JSON either, yet the expected answer is about size, so the size has to be checked before
// parsing. "Retained" is a complete command that fails for its retained flag alone. Most rows
// carry no "at", which shows that the time is optional.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTest,
    ::testing::Values(
        CommandCase{"AddMinutes",
                    json({{"id", "1"}, {"by", "Ann"}, {"action", "add-minutes"}, {"minutes", 10}}),
                    false, ""},
        CommandCase{"MinutesLowest",
                    json({{"id", "1"}, {"by", "Ann"}, {"action", "add-minutes"}, {"minutes", 1}}),
                    false, ""},
        CommandCase{"MinutesHighest",
                    json({{"id", "1"}, {"by", "Ann"}, {"action", "add-minutes"}, {"minutes", 600}}),
                    false, ""},
        CommandCase{"MinutesZero",
                    json({{"id", "1"}, {"by", "Ann"}, {"action", "add-minutes"}, {"minutes", 0}}),
                    false, "minutes must"},
        CommandCase{"Minutes601",
                    json({{"id", "1"}, {"by", "Ann"}, {"action", "add-minutes"}, {"minutes", 601}}),
                    false, "minutes must"},
        CommandCase{
            "MinutesText",
            json({{"id", "1"}, {"by", "Ann"}, {"action", "add-minutes"}, {"minutes", "10"}}), false,
            "minutes must"},
        CommandCase{"MinutesMissing", json({{"id", "1"}, {"by", "Ann"}, {"action", "add-minutes"}}),
                    false, "minutes must"},
        CommandCase{"EndRun", json({{"id", "1"}, {"by", "Ann"}, {"action", "end-run"}}), false, ""},
        CommandCase{"NextPatron", json({{"id", "1"}, {"by", "Ann"}, {"action", "next-patron"}}),
                    false, ""},
        CommandCase{"Unknown", json({{"id", "1"}, {"by", "Ann"}, {"action", "reboot"}}), false,
                    "unknown action"},
        CommandCase{"NotJson", "{\"id\": ", false, "the command is not a JSON object"},
        CommandCase{"Array", "[1, 2]", false, "the command is not a JSON object"},
        CommandCase{"NoId", json({{"by", "Ann"}, {"action", "end-run"}}), false,
                    "the command has no id"},
        CommandCase{"NoBy", json({{"id", "1"}, {"action", "end-run"}}), false,
                    "the command does not say who"},
        CommandCase{"Oversized", QByteArray(4097, ' '), false, "the command is larger"},
        CommandCase{"Text500", text(500), false, ""},
        // Characters, not bytes or UTF-16 units: 500 emoji are 500.
        CommandCase{"Text500Wide", text(500, U'\U0001F600'), false, ""},
        CommandCase{"Text501", text(501), false, "the message is longer than 500"},
        CommandCase{"TextBlank", text(3, U' '), false, "the message has no text"},
        CommandCase{"Retained", json({{"id", "1"}, {"by", "Ann"}, {"action", "lockout"}}), true,
                    "a command kept by the broker"},
        CommandCase{"Fresh",
                    json({{"id", "1"},
                          {"by", "Ann"},
                          {"action", "lockout"},
                          {"at", "2026-12-17T08:59:05Z"}}),
                    false, ""},
        CommandCase{"Old",
                    json({{"id", "1"},
                          {"by", "Ann"},
                          {"action", "lockout"},
                          {"at", "2026-12-17T08:58:59Z"}}),
                    false, "the command is older"},
        CommandCase{"Future",
                    json({{"id", "1"},
                          {"by", "Ann"},
                          {"action", "lockout"},
                          {"at", "2026-12-17T10:05:00+01:00"}}),
                    false, "the command is dated in the future"},
        CommandCase{"BadTime",
                    json({{"id", "1"}, {"by", "Ann"}, {"action", "lockout"}, {"at", "yesterday"}}),
                    false, "\"at\" is not a time"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeskReply, CarriesTheIdAndWhy) {
  // An empty reason means ok is true and no "why" is written. Comparing whole byte strings also
  // pins the compact form, the order of the keys and the escaping of the quote in the id.
  EXPECT_EQ(replyJson(QStringLiteral("a\"b"), {}), QByteArray(R"({"id":"a\"b","ok":true})"));
  EXPECT_EQ(replyJson(QStringLiteral("7"), QStringLiteral("no run")),
            QByteArray(R"({"id":"7","ok":false,"why":"no run"})"));
}

// The state topic's JSON is the guard's state as the guard gave it (the
// program's title among it, as text) with the time of the report.
TEST(DeskState, IsTheGuardsStateWithTheTimeOfTheReport) {
  const QByteArray inUse =
      R"({"state":"in-use","slot":2,"program":"<b>Atlas</b> \"maps\"","secondsLeft":1200,)"
      R"("startedAt":"2026-12-17T09:40:00+01:00"})";
  // Parsed back before comparing, so neither the order of the keys nor the spacing matters here.
  const QJsonObject state = QJsonDocument::fromJson(stateJson(inUse, kNow)).object();
  EXPECT_EQ(state.value("state").toString(), "in-use");
  EXPECT_EQ(state.value("slot").toInt(), 2);
  EXPECT_EQ(state.value("program").toString(), "<b>Atlas</b> \"maps\"");
  EXPECT_EQ(state.value("secondsLeft").toInt(), 1200);
  EXPECT_EQ(state.value("startedAt").toString(), "2026-12-17T09:40:00+01:00");
  EXPECT_EQ(state.value("at").toString(), "2026-12-17T10:00:00+01:00");
  // No program told: none made up.
  EXPECT_FALSE(QJsonDocument::fromJson(stateJson(R"({"state":"in-use","slot":1})", kNow))
                   .object()
                   .contains("program"));
  // Without the guard's state: missing, and said why.
  for (const QByteArray& none : {QByteArray(), QByteArray("[1]"), QByteArray("{broken")}) {
    // Three different failures give the same answer: no bytes at all, valid JSON that is not an
    // object, and text that does not parse.
    EXPECT_EQ(stateJson(none, kNow),
              QByteArray(R"({"at":"2026-12-17T10:00:00+01:00","guard":false,"state":"missing"})"))
        << none.constData();
  }
}

}  // namespace
}  // namespace kestrix::desk
