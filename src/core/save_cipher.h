#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tt {

/// The save file's wrapping: AES-256 in ECB mode with PKCS7 padding, as one line of Base64.
class SaveCipher {
 public:
  /// Whether `key` is 32 decimal digits, whose bytes form the 256-bit key.
  static bool IsKey(std::string_view key);

  /// Throws std::invalid_argument unless IsKey(key).
  explicit SaveCipher(std::string_view key);

  std::string Encrypt(std::string_view toEncrypt) const;
  /// Nothing for text that is damaged or was written with another key.
  std::optional<std::string> Decrypt(std::string_view toDecrypt) const;

 private:
  std::string _KeyArray;
};

}  // namespace tt
