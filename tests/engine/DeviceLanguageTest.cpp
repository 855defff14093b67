/*
 * Checks which languages are read from the four locale variables, with one case for each
 * combination. The fixture saves the process's own values, sets or unsets all four, and puts them
 * back afterwards, so that neither the machine's locale nor an earlier case affects a result. The
 * cases expect the LANGUAGE list to win, but only while the locale, the first non-empty one of
 * LC_ALL, LC_MESSAGES and LANG, is set and is neither C nor POSIX.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "support/NamedCase.h"

using engine::Device;
using engine::SystemLanguage;

namespace {

using testing_support::PrintTo;

struct EnvironmentCase {
  const char* name;
  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; nullptr: not set.
  const char* language;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  std::vector<SystemLanguage> expected;
};

class LanguagesFromEnvironment : public ::testing::TestWithParam<EnvironmentCase> {
 protected:
  // SetUp pairs these with the case's values by index, so both lists must keep the same order.
  static constexpr const char* VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

  void SetUp() override {
    const EnvironmentCase& c = GetParam();
    const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
    for (size_t i = 0; i < std::size(VARIABLES); ++i) {
      const char* old = std::getenv(VARIABLES[i]);
      // Copied at once, because setenv may invalidate what getenv returned. An unset variable is
      // kept apart from an empty one, so that TearDown can unset it again.
      saved.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      if (values[i]) ::setenv(VARIABLES[i], values[i], 1);
      else ::unsetenv(VARIABLES[i]);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(VARIABLES); ++i)
      if (saved[i]) ::setenv(VARIABLES[i], saved[i]->c_str(), 1);
      else ::unsetenv(VARIABLES[i]);
  }

 private:
  std::vector<std::optional<std::string>> saved;
};

TEST_P(LanguagesFromEnvironment, AreTheUsersLanguagesByPriority) {
  EXPECT_EQ(Device::LanguagesFromEnvironment(), GetParam().expected);
}

using L = SystemLanguage;
// An unrecognised entry keeps its place as Unknown, while an empty one leaves no trace: ":es::"
// gives Spanish alone. An empty LC_ALL counts as not set, so "es_ES" in LC_MESSAGES decides.
INSTANTIATE_TEST_SUITE_P(
    Device, LanguagesFromEnvironment,
    ::testing::Values(
        EnvironmentCase{"LanguageListBeforeTheLocale", "de:en", nullptr, nullptr, "ru_RU.UTF-8", {L::German, L::English}},
        EnvironmentCase{"LanguageListBeforeLcAll", "pl", "uk_UA.UTF-8", nullptr, nullptr, {L::Polish}},
        EnvironmentCase{"LanguageListOfLocales", "pt_BR:xx:fr_FR", nullptr, nullptr, "en_US.UTF-8",
                        {L::Portuguese, L::Unknown, L::French}},
        EnvironmentCase{"EmptyEntriesAreSkipped", ":es::", nullptr, nullptr, "de_DE.UTF-8", {L::Spanish}},
        EnvironmentCase{"EmptyLanguageListMeansTheLocale", "", nullptr, nullptr, "fr_FR.UTF-8", {L::French}},
        EnvironmentCase{"LanguageListIgnoredInTheCLocale", "de:en", "C", nullptr, "ru_RU.UTF-8", {L::English}},
        EnvironmentCase{"LanguageListIgnoredInThePosixLocale", "de", nullptr, "POSIX", nullptr, {L::English}},
        EnvironmentCase{"LanguageListIgnoredWithoutALocale", "de", nullptr, nullptr, nullptr, {L::English}},
        EnvironmentCase{"LcAllBeforeLcMessagesBeforeLang", nullptr, "uk_UA.UTF-8", "de_DE", "fr_FR", {L::Ukrainian}},
        EnvironmentCase{"LcMessagesBeforeLang", nullptr, "", "es_ES", "fr_FR", {L::Spanish}},
        EnvironmentCase{"NothingSetIsEnglish", nullptr, nullptr, nullptr, nullptr, {L::English}}),
    testing_support::CaseName());

}  // namespace
