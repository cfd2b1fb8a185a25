#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace karvelo {
namespace {

struct LookupCase {
  const char* what;
  const char* text;
  const char* section;
  const char* key;
  std::optional<std::string> value;
};

std::ostream& operator<<(std::ostream& out, const LookupCase& c) { return out << c.what; }

class IniLookupTable : public testing::TestWithParam<LookupCase> {};

TEST_P(IniLookupTable, ReadsTheValue) {
  EXPECT_EQ(IniLookup(GetParam().text, GetParam().section, GetParam().key), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Files, IniLookupTable,
    testing::Values(
        LookupCase{"empty file", "", "GENERAL", "AlwaysOnTop:", std::nullopt},
        LookupCase{"plain", "[GENERAL]\nAlwaysOnTop:=1\n", "GENERAL", "AlwaysOnTop:", "1"},
        LookupCase{"case", "[general]\nALWAYSONTOP:=0\n", "General", "AlwaysOnTop:", "0"},
        LookupCase{"blanks", "  [ GENERAL ]  \n  AlwaysOnTop: =  5 \n", "GENERAL", "AlwaysOnTop:", "5"},
        LookupCase{"CR LF", "[SOUND]\r\nSoundFile:=a b.wav\r\n", "SOUND", "SoundFile:", "a b.wav"},
        LookupCase{"no last newline", "[SOUND]\nSoundFile:=x.wav", "SOUND", "SoundFile:", "x.wav"},
        LookupCase{"empty value", "[SOUND]\nSoundFile:=\n", "SOUND", "SoundFile:", ""},
        LookupCase{"other section", "[SOUND]\nAlwaysOnTop:=0\n", "GENERAL", "AlwaysOnTop:", std::nullopt},
        LookupCase{"next section ends it", "[GENERAL]\n[SOUND]\nAlwaysOnTop:=0\n", "GENERAL",
                   "AlwaysOnTop:", std::nullopt},
        LookupCase{"before any section", "AlwaysOnTop:=0\n[GENERAL]\n", "GENERAL", "AlwaysOnTop:",
                   std::nullopt},
        LookupCase{"the colon is part of the key", "[GENERAL]\nAlwaysOnTop=0\n", "GENERAL",
                   "AlwaysOnTop:", std::nullopt},
        LookupCase{"similar section name", "[GENERAL2]\nAlwaysOnTop:=0\n", "GENERAL", "AlwaysOnTop:",
                   std::nullopt},
        LookupCase{"first key wins", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        LookupCase{"line without '='", "[A]\nk\nk=3\n", "A", "k", "3"},
        LookupCase{"'=' inside the value", "[A]\nk=a=b\n", "A", "k", "a=b"},
        LookupCase{"comment line", "[A]\n;k=1\nk=2\n", "A", "k", "2"},
        LookupCase{"double quotes dropped", "[A]\nk=\" a b \"\n", "A", "k", " a b "},
        LookupCase{"single quotes dropped", "[A]\nk='x.wav'\n", "A", "k", "x.wav"},
        LookupCase{"only one pair dropped", "[A]\nk=\"\"x\"\"\n", "A", "k", "\"x\""},
        LookupCase{"unmatched quotes kept", "[A]\nk=\"x'\n", "A", "k", "\"x'"},
        LookupCase{"a lone quote kept", "[A]\nk=\"\n", "A", "k", "\""},
        LookupCase{"quotes inside kept", "[A]\nk=a \"b\" c\n", "A", "k", "a \"b\" c"},
        LookupCase{"byte-order mark", "\xEF\xBB\xBF[GENERAL]\r\nAlwaysOnTop:=0\r\n", "GENERAL", "AlwaysOnTop:",
                   "0"},
        LookupCase{"mixed line endings", "[A]\r\nk=1\n[B]\nk=2\r\nj=3", "B", "j", "3"},
        LookupCase{"first of two same sections wins", "[A]\nk=1\n[B]\nk=2\n[a]\nk=3\nj=4\n", "A", "k", "1"},
        LookupCase{"a key only in the second same section is missing", "[A]\nk=1\n[A]\nj=4\n", "A", "j",
                   std::nullopt}));

struct AssignCase {
  const char* what;
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

std::ostream& operator<<(std::ostream& out, const AssignCase& c) { return out << c.what; }

class IniAssignTable : public testing::TestWithParam<AssignCase> {};

TEST_P(IniAssignTable, WritesTheValueKeepingEveryOtherLine) {
  const AssignCase& c = GetParam();
  EXPECT_EQ(IniAssign(c.before, c.section, c.key, c.value), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Files, IniAssignTable,
    testing::Values(
        AssignCase{"new file", "", "SPEED", "PlaySpeed:", "4", "[SPEED]\nPlaySpeed:=4\n"},
        AssignCase{"replace in place", "; mine\n[SPEED]\n playspeed: = 4 \nOther=x\n[GENERAL]\nAlwaysHint:=1\n",
                   "speed", "PlaySpeed:", "7",
                   "; mine\n[SPEED]\nplayspeed:=7\nOther=x\n[GENERAL]\nAlwaysHint:=1\n"},
        AssignCase{"new key ends its section", "[SPEED]\nPlaySpeed:=4\n\n[GENERAL]\nAlwaysHint:=1\n", "SPEED",
                   "X:", "1", "[SPEED]\nPlaySpeed:=4\nX:=1\n\n[GENERAL]\nAlwaysHint:=1\n"},
        AssignCase{"new key in an empty section", "[SPEED]\n[GENERAL]\n", "SPEED", "PlaySpeed:", "2",
                   "[SPEED]\nPlaySpeed:=2\n[GENERAL]\n"},
        AssignCase{"new section at the end", "[SPEED]\nPlaySpeed:=4\n", "SOUND", "SoundFile:", "a.wav",
                   "[SPEED]\nPlaySpeed:=4\n[SOUND]\nSoundFile:=a.wav\n"},
        AssignCase{"CR LF kept", "[SPEED]\r\nPlaySpeed:=4\r\n", "SPEED", "PlaySpeed:", "5",
                   "[SPEED]\r\nPlaySpeed:=5\r\n"},
        AssignCase{"CR LF for new lines", "[SPEED]\r\nPlaySpeed:=4\r\n", "SOUND", "SoundFile:", "b",
                   "[SPEED]\r\nPlaySpeed:=4\r\n[SOUND]\r\nSoundFile:=b\r\n"},
        AssignCase{"no last newline", "[A]\nk=1", "A", "k", "2", "[A]\nk=2\n"},
        AssignCase{"negative number", "[A]\nk=1\n", "A", "k", "-1", "[A]\nk=-1\n"},
        AssignCase{"byte-order mark kept, section found", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "2",
                   "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
        AssignCase{"byte-order mark and a new key", "\xEF\xBB\xBF[A]\nk=1\n", "A", "j", "2",
                   "\xEF\xBB\xBF[A]\nk=1\nj=2\n"},
        AssignCase{"mixed endings: each line keeps its own", "[A]\nk=1\r\nj=1\n", "A", "k", "2",
                   "[A]\nk=2\r\nj=1\n"},
        AssignCase{"first of two same sections is written", "[A]\nk=1\n[A]\nk=5\n", "a", "k", "2",
                   "[A]\nk=2\n[A]\nk=5\n"},
        AssignCase{"new key goes to the first same section", "[A]\nk=1\n[A]\nk=5\n", "A", "j", "2",
                   "[A]\nk=1\nj=2\n[A]\nk=5\n"}));

TEST(IniAssignAll, AssignsEveryValueInTurn) {
  struct Case {
    const char* what;
    const char* before;
    std::vector<IniValue> values;
    const char* after;
  };
  for (const Case& c : {Case{"later values see the earlier ones", "\xEF\xBB\xBF; mine\r\n[B]\r\nx=1\r\n",
                             {{"A", "k", "1"}, {"B", "x", "2"}, {"A", "j", "3"}, {"a", "K", "4"}},
                             "\xEF\xBB\xBF; mine\r\n[B]\r\nx=2\r\n[A]\r\nk=4\r\nj=3\r\n"},
                        Case{"no values", "[A]\nk=1\n", {}, "[A]\nk=1\n"}}) {
    EXPECT_EQ(IniAssignAll(c.before, c.values), c.after) << c.what;
  }
}

struct IntCase {
  const char* value;
  int expected;  // with the default 42
};

class ProfileInt : public testing::TestWithParam<IntCase> {};

TEST_P(ProfileInt, ReadsLikeThePrivateProfileIntegerRead) {
  EXPECT_EQ(ParseProfileInt(GetParam().value, 42), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, ProfileInt,
                         testing::Values(IntCase{"", 42}, IntCase{"0", 0}, IntCase{"12", 12},
                                         IntCase{"-1", -1}, IntCase{"+3", 3}, IntCase{" 7 ", 7},
                                         IntCase{"2147483647", 2147483647}, IntCase{"5x", 5},
                                         IntCase{"x5", 0}, IntCase{"-", 0}, IntCase{"0x10", 0}));

}  // namespace
}  // namespace karvelo
