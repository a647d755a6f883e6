#pragma once

#include <string>

// Settings of the hidden developer mode, held by the current run. The code word that a typed user
// name must hold is a setting, not part of the code: it comes from the environment variable
// DEEPFIN_DEVELOPER_CODE_WORD when set, else the built-in default; an empty code word switches the
// developer mode off. The code word is never logged.
class DeveloperSettings {
 public:
  static constexpr const char* kCodeWordVariable = "DEEPFIN_DEVELOPER_CODE_WORD";

  DeveloperSettings();
  static DeveloperSettings& Current();

  const std::string& CodeWord() const { return codeWord_; }
  void SetCodeWord(std::string codeWord) { codeWord_ = std::move(codeWord); }
  bool Enabled() const { return !codeWord_.empty(); }

 private:
  std::string codeWord_;
};
