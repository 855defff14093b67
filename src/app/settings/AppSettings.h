#pragma once
// The user's settings (stored, cached in slots through MyPP) and two derived settings: the
// parental gate switch (a remote value) and whether cross-promotion is shown (free editions).
#include <optional>
#include <string_view>

namespace app {

class AppSettings {
 public:
  // Remote values are read through these hooks; until the remote-configuration front is wired
  // in they answer the caller's default.
  using RemoteBoolReader = bool (*)(std::string_view key, bool defaultValue);
  using RemoteIntReader = int (*)(std::string_view key, int defaultValue);

  static bool CapitalLetters();
  static void SetCapitalLetters(bool value);
  static bool LongTapExamExit();
  static void SetLongTapExamExit(bool value);
  static bool RandomCardOrder();
  static void SetRandomCardOrder(bool value);
  // The child lock of the settings: only a long press on the main menu's flag opens them.
  static bool LongTapToChangeLanguage();
  static void SetLongTapToChangeLanguage(bool value);
  static bool IsDebugTestDevice();
  static void SetIsDebugTestDevice(bool value);

  // The remote value "ParentalGate" (default yes), read anew on each use.
  static bool UseParentalGate();
  // Yes unless the running product is a full edition.
  static bool IsCrossPromoEnabled();

  static bool ReadRemoteBool(std::string_view key, bool defaultValue);
  static int ReadRemoteInt(std::string_view key, int defaultValue);
  static void SetRemoteReaders(RemoteBoolReader boolReader, RemoteIntReader intReader);

  // Empties the cache slots and restores the default remote readers.
  static void ResetForTests();

 private:
  static std::optional<bool> capitalLetters;
  static std::optional<bool> longTapExamExit;
  static std::optional<bool> randomCardOrder;
  static std::optional<bool> longTapToChangeLanguage;
  static std::optional<bool> _isDebugTestDevice;
  static RemoteBoolReader _remoteBool;
  static RemoteIntReader _remoteInt;
};

}  // namespace app
