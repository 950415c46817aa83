/*
 * Turns save text into AES ciphertext in Base64 and back. Encrypt runs the cipher and then
 * encodes; Decrypt decodes first and then runs the same helper the other way. Both rely on the
 * constructor having checked the key. A failure to encrypt throws, while a failure to decrypt
 * gives an empty optional.
 */
#include "core/save_cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tt {
namespace {

constexpr size_t kKeyLength = 32;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

std::optional<std::string> Aes(Direction direction, std::string_view key, std::string_view input) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting, so 16 bytes of input become 32; the spare block
  // leaves room for that.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  // The chain stops at the first failure, beginning with a null context. The cipher reads 32 key
  // bytes without being told a length, and when decrypting the last call fails if the padding does
  // not fit.
  const bool done =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, static_cast<int>(direction)) &&
      EVP_CipherUpdate(cipher.get(), Buffer(output), &body, Bytes(input), Length(input)) &&
      EVP_CipherFinal_ex(cipher.get(), Buffer(output) + body, &tail);
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Each 3 bytes, or part of them, give 4 characters, and EVP_EncodeBlock adds a closing zero: 16
  // bytes need 24 + 1. The resize then drops the zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes)));
  return text;
}

/// White space is skipped: editors and other tools add line breaks.
std::optional<std::string> FromBase64(std::string_view text) {
  const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> decoder(EVP_ENCODE_CTX_new(),
                                                                                EVP_ENCODE_CTX_free);
  if (!decoder) return std::nullopt;
  EVP_DecodeInit(decoder.get());
  std::string bytes(text.size(), '\0');
  int body = 0;
  int tail = 0;
  // Zero from EVP_DecodeUpdate means the end of the data, so only negative results are errors.
  if (EVP_DecodeUpdate(decoder.get(), Buffer(bytes), &body, Bytes(text), Length(text)) < 0 ||
      EVP_DecodeFinal(decoder.get(), Buffer(bytes) + body, &tail) < 0) {
    return std::nullopt;
  }
  bytes.resize(body + tail);
  return bytes;
}

}  // namespace

bool SaveCipher::IsKey(std::string_view key) {
  return key.size() == kKeyLength && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

SaveCipher::SaveCipher(std::string_view key) : _KeyArray(key) {
  if (!IsKey(key)) throw std::invalid_argument("the save key must be 32 digits");
}

std::string SaveCipher::Encrypt(std::string_view toEncrypt) const {
  const std::optional<std::string> bytes = Aes(Direction::Encrypt, _KeyArray, toEncrypt);
  if (!bytes) throw std::runtime_error("the system's AES cipher is not available");
  return ToBase64(*bytes);
}

std::optional<std::string> SaveCipher::Decrypt(std::string_view toDecrypt) const {
  const std::optional<std::string> bytes = FromBase64(toDecrypt);
  return bytes ? Aes(Direction::Decrypt, _KeyArray, *bytes) : std::nullopt;
}

}  // namespace tt
