#pragma once
// Day numbers (whole days since 1 January 2016, local time), the install day, run counters and
// counters of distinct days of use, in total and for this version. A run is counted once per
// process and a day once per calendar day, each added to what the preference store holds at that
// moment and written at once. The component starts the counting before its first frame; later
// components count nothing more.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Device.h"

namespace app {

class DaysFromInstall : public engine::Component {
 public:
  static int GetToday();
  // Whole days from 1 January 2016 00:00 to `now`, truncated toward zero.
  static int DayNumber(const engine::LocalDateTime& now);
  // Days since the day stored under `paramName` (0 when none is stored, which stores today),
  // never below 0.
  static int GetDays(std::string_view paramName);
  static int GetRunVersionCount();
  static int GetRunTotalCount();
  static void UpdateRunDayCount();
  static int GetRunDayCount();
  static int GetRunDayVersionCount();
  // "day_" and the install-age bucket: 0..4, 5-9, 10-19, 20-29, 30-60, 60-90, 90-180, 180-365, 366.
  static std::string GetDaysStr();
  static std::string DaysBucket(int days);

  static void ResetForTests();

  std::string_view TypeName() const override { return "DaysFromInstall"; }

 protected:
  void Start() override;

 private:
  static void CountRun(int& counter, const std::string& key);
  static void CountDay(const std::string& versionKey);
  static bool TodayCounted();  // by this run, on the date of now

  static int runVersionCount;
  static int runTotalCount;
  static int runDayCount;
  static int runDayVersionCount;
  static int lastRunDate;
};

}  // namespace app
