#pragma once
// One picture card: its keys (name, sound and picture file names), exam category, demo marker,
// attribution and framing values. The records of the static tables are shared process-wide, so
// a change made to one (the study card applies the per-image text resource) is seen by every
// later user in the run.
#include <string>
#include <string_view>

#include "app/content/CopyrightInfo.h"
#include "app/content/DemoCardInfo.h"
#include "engine/math/Vector3.h"

namespace app {

class StudyCardInfo {
 public:
  std::string examCategory;
  DemoCardInfo demoCardInfo;
  CopyrightInfo imageCopyright;
  // The attribution of the card's animal sound (empty when it has none); from the per-image text.
  CopyrightInfo soundCopyright;
  // z is the zoom (|z| <= 0.1: automatic framing; > 0 by height, < 0 by width), x and y shift.
  engine::Vector3 scaleFactor;
  // x, y: point of interest in percent of half the picture; z: widest frame aspect (>= 1).
  engine::Vector3 imageCenter;

  StudyCardInfo() : StudyCardInfo("") {}
  explicit StudyCardInfo(std::string_view resName);

  // The card key: the localization key of its name and the file name of its sounds.
  const std::string& resName() const { return _resName; }
  // "key|variant": resName is the key, resNameImageSound the key followed by the variant.
  void SetResName(std::string_view value);
  // The file name of the picture, the spoken name and the per-image text.
  const std::string& resNameImageSound() const { return _resNameImageSound; }

  // The localized name, up to the first '@', trimmed.
  std::string name() const;
  // False when the localized name holds "#" (also when the entry is missing).
  bool IsCardAvailableForCurrentLanguage() const;
  // The text after the first '@' of the localized entry, else the current language's name.
  std::string ImageResourceFolder() const;

 private:
  std::string _resName;
  std::string _resNameImageSound;
};

}  // namespace app
