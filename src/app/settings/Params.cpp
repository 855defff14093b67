/*
 * Backs the static parameter calls with one dictionary that is created on first use, so a value
 * can be stored, looked up or deleted without any setup.
 */
#include "app/settings/Params.h"

namespace app {

std::unique_ptr<Params> Params::paramsInstance;

void Params::CheckInstance() {
  if (!paramsInstance) paramsInstance = std::make_unique<Params>();
}

void Params::Store(std::string_view key, std::any value) {
  CheckInstance();
  auto it = paramsInstance->dict.find(key);
  if (it == paramsInstance->dict.end())
    paramsInstance->dict.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

const std::any* Params::Find(std::string_view key) {
  CheckInstance();
  auto it = paramsInstance->dict.find(key);
  // An absent key gives null, but a stored none gives a pointer to an empty std::any: Has is then
  // true and Get throws.
  return it == paramsInstance->dict.end() ? nullptr : &it->second;
}

void Params::Delete(std::string_view key) {
  CheckInstance();
  auto it = paramsInstance->dict.find(key);
  if (it != paramsInstance->dict.end()) paramsInstance->dict.erase(it);
}

bool Params::Has(std::string_view key) { return Find(key) != nullptr; }

void Params::ResetForTests() { paramsInstance.reset(); }

}  // namespace app
