/*
 * Keeps the provider in a function-local static built on first use, so it can be set even while
 * other files initialise their globals.
 */
#include "toolkit/Localization.h"

namespace toolkit {
namespace {

Localization::Provider& CurrentProvider() {
  static Localization::Provider provider;
  return provider;
}

}  // namespace

void Localization::SetProvider(Provider provider) { CurrentProvider() = std::move(provider); }
bool Localization::HasProvider() { return static_cast<bool>(CurrentProvider()); }
std::string Localization::Get(std::string_view key) { return HasProvider() ? CurrentProvider()(key) : std::string(key); }

}  // namespace toolkit
