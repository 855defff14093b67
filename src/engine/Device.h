#pragma once
// The device the app runs on: its language, local date and time, operating system, URL opening
// and quitting. Configured by the launcher (options can fix the language and the day).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace engine {

enum class SystemLanguage {
  Unknown, English, Russian, Belarusian, Ukrainian, German, French, Spanish, Polish, Portuguese, Italian,
  Japanese, Chinese, Korean, Dutch, Czech, Turkish, Swedish, Finnish, Danish, Norwegian, Hungarian,
  Romanian, Bulgarian, Greek, Arabic, Hebrew
};

struct LocalDateTime {
  int year = 2016, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class Device {
 public:
  // "English", "Russian", ... ("Unknown" for Unknown).
  static std::string_view LanguageName(SystemLanguage language);
  // Parses a locale ("ru_RU.UTF-8", "be", "pt-BR", "C") or a language name ("Russian").
  static SystemLanguage ParseLanguage(std::string_view localeOrName);
  // The user's languages by priority, read as gettext reads them: the entries of LANGUAGE
  // ("de:en"), unless the locale (the first of LC_ALL, LC_MESSAGES, LANG that is set and not
  // empty) is C or POSIX or none is set; else the locale's language, English without one.
  // Never empty; an entry that names no known language is Unknown.
  static std::vector<SystemLanguage> LanguagesFromEnvironment();

  // ---- the running engine's device ----
  static SystemLanguage GetSystemLanguage();
  static LocalDateTime Now();  // local time; the day may be fixed by the launcher
  static std::string OperatingSystem();
  // Opens http, https and mailto links (the only links the app makes), logging "OpenURL: " and
  // the link; market://details?id=X is opened as the store's web page. Anything else, and a link
  // with a control character, is refused with an error line. False when nothing was opened.
  static bool OpenUrl(std::string_view url);
  // Starts another program from its argument vector (see Platform::StartProgram).
  static Result<void> StartProgram(const std::vector<std::string>& argv);
  static void Quit();
};

// Settings of the device, owned by the engine.
struct DeviceSettings {
  SystemLanguage language = SystemLanguage::English;
  std::optional<LocalDateTime> fixedDate;  // only the date is fixed; the time of day runs
  // Web page of the store that market://details?id=X links open (product configuration).
  std::string storeWebDetailsUrl;
};

}  // namespace engine
