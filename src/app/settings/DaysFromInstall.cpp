#include "app/settings/DaysFromInstall.h"

#include <algorithm>
#include <cstdint>

#include "app/settings/AppVersion.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"

namespace app {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February are counted with the previous year, which puts the leap day at the very
  // end of the year.
  year -= month <= 2;
  // Shifting negative years by 399 makes the division round down, so yoe stays within 0 to 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int yoe = static_cast<int>(year - era * 400);
  // Months run from March = 0, so 1 April gives (153 + 2) / 5 = 31 days.
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1 January 2016: era 5, yoe 15, doy 306 and doe 5784 give 730485 + 5784 - 719468 = 16801.
  return era * 146097 + doe - 719468;
}

engine::PreferenceStore& Prefs() { return engine::Engine::Current().Prefs(); }

std::string VersionKey(std::string_view prefix) { return std::string(prefix) + AppVersion::Version(); }

}  // namespace

int DaysFromInstall::runVersionCount = -1;
int DaysFromInstall::runTotalCount = -1;
int DaysFromInstall::runDayCount = -1;
int DaysFromInstall::runDayVersionCount = -1;
int DaysFromInstall::lastRunDate = -1;

int DaysFromInstall::DayNumber(const engine::LocalDateTime& now) {
  const std::int64_t days = DaysFromCivil(now.year, now.month, now.day) - DaysFromCivil(2016, 1, 1);
  const std::int64_t secs = days * 86400 + now.hour * 3600 + now.minute * 60 + now.second;
  // Noon on 31 December 2015 is -43200 seconds and gives 0; midnight at the start of that day
  // gives -1.
  return static_cast<int>(secs / 86400);  // integer division truncates toward zero
}

int DaysFromInstall::GetToday() { return DayNumber(engine::Device::Now()); }

int DaysFromInstall::GetDays(std::string_view paramName) {
  const int today = GetToday();
  const int stored = Prefs().GetInt(paramName, -1);
  // A clock set back before the stored day (or a data folder that saw a later date first) is
  // no age below none: the store links and their install-age bucket never count below 0.
  if (stored > 0) return std::max(0, today - stored);
  Prefs().SetInt(paramName, today);
  return 0;
}

// The counting itself works on the store as it stands inside PreferenceStore::Update, which reads
// the keys afresh: a count is added to what the store holds now, not to what this run read at
// its start, so another run on the same folder (however it got past the instance lock) loses
// none of its counts, and a day that it counted already is not counted again.
void DaysFromInstall::CountRun(int& counter, const std::string& key) {
  if (counter >= 0) return;
  counter = Prefs().GetInt(key, 0) + 1;
  Prefs().SetInt(key, counter);
}

void DaysFromInstall::CountDay(const std::string& versionKey) {
  auto& prefs = Prefs();
  const int today = GetToday();
  runDayCount = prefs.GetInt("RDCNT", 0);
  runDayVersionCount = prefs.GetInt(versionKey, 0);
  lastRunDate = prefs.GetInt("LASTD", 0);
  if (lastRunDate < today) {
    ++runDayCount;
    ++runDayVersionCount;
    lastRunDate = today;
    prefs.SetInt("RDCNT", runDayCount);
    prefs.SetInt(versionKey, runDayVersionCount);
    prefs.SetInt("LASTD", lastRunDate);
  } else if (runDayVersionCount == 0) {
    runDayVersionCount = 1;
    prefs.SetInt(versionKey, runDayVersionCount);
  }
}

int DaysFromInstall::GetRunVersionCount() {
  const std::string key = VersionKey("RCNT_");
  if (runVersionCount < 0) Prefs().Update({key}, [&] { CountRun(runVersionCount, key); });
  return runVersionCount;
}

int DaysFromInstall::GetRunTotalCount() {
  if (runTotalCount < 0) Prefs().Update({"RCNT"}, [] { CountRun(runTotalCount, "RCNT"); });
  return runTotalCount;
}

bool DaysFromInstall::TodayCounted() { return runDayVersionCount > 0 && lastRunDate >= GetToday(); }

void DaysFromInstall::UpdateRunDayCount() {
  if (TodayCounted()) return;  // nothing changes before the date moves on
  const std::string key = VersionKey("RDCNT_");
  Prefs().Update({"RDCNT", key, "LASTD"}, [&] { CountDay(key); });
}

int DaysFromInstall::GetRunDayCount() {
  UpdateRunDayCount();
  // The total can still be 0 here, for example on day number 0, which is not later than the
  // default last date of 0.
  return runDayCount > 0 ? runDayCount : 1;
}

int DaysFromInstall::GetRunDayVersionCount() {
  UpdateRunDayCount();
  return runDayVersionCount > 0 ? runDayVersionCount : 1;
}

std::string DaysFromInstall::DaysBucket(int days) {
  if (days <= 4) return std::to_string(days);
  // Limits are inclusive, and from 30 on a label's upper number belongs to the next bucket: 59
  // gives "30-60", 60 gives "60-90".
  if (days <= 9) return "5-9";
  if (days <= 19) return "10-19";
  if (days <= 29) return "20-29";
  if (days <= 59) return "30-60";
  if (days <= 89) return "60-90";
  if (days <= 179) return "90-180";
  if (days <= 364) return "180-365";
  return "366";
}

std::string DaysFromInstall::GetDaysStr() { return "day_" + DaysBucket(GetDays("InstallDay")); }

void DaysFromInstall::Start() {
  // One transaction for the whole count, so that a run's start waits on the disk once.
  const std::string runKey = VersionKey("RCNT_"), dayKey = VersionKey("RDCNT_");
  Prefs().Update({"InstallDay", runKey, "RCNT", "RDCNT", dayKey, "LASTD"}, [&] {
    GetDays("InstallDay");
    CountRun(runVersionCount, runKey);
    CountRun(runTotalCount, "RCNT");
    if (!TodayCounted()) CountDay(dayKey);
  });
}

void DaysFromInstall::ResetForTests() {
  runVersionCount = runTotalCount = runDayCount = runDayVersionCount = lastRunDate = -1;
}

}  // namespace app
