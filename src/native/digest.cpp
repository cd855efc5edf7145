/*
 * Computes SHA-256 sums of memory and of files and draws random bytes, all written out by toHex. A
 * Sha256 serves for one sum: add as often as needed, then finish once. Files pass through it block
 * by block, so their size does not affect the memory used.
 */
#include "native/digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tripod {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

class Sha256 {
 public:
  Sha256() { EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr); }

  void add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }

  std::string finish() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    EVP_DigestFinal_ex(context_.get(), digest.data(), &size);
    return toHex(digest.data(), size);
  }

 private:
  // Made by its initializer, which runs before the constructor's body needs it.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string checksum(std::string_view bytes) {
  Sha256 sum;
  sum.add(bytes);
  return sum.finish();
}

std::optional<std::string> fileChecksum(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> block(kBlockBytes);
  Sha256 sum;
  while (in) {
    in.read(block.data(), std::ssize(block));
    // The last block is usually short; gcount leaves out the stale bytes behind it.
    sum.add({block.data(), static_cast<std::size_t>(in.gcount())});
  }
  // The loop ends on an error as well as at the end of the file, and only the end sets eof. A file
  // that did not open never gets there either.
  if (!in.eof()) return std::nullopt;
  return sum.finish();
}

std::string randomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no source of random bytes");
  return toHex(random.data(), bytes);
}

std::string toHex(const unsigned char* bytes, std::size_t count) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The high half goes first: byte 175 gives 175 / 16 = 10 and 175 % 16 = 15, so "af".
  for (std::size_t i = 0; i < count; ++i) text += {kDigits[bytes[i] / 16U], kDigits[bytes[i] % 16U]};
  return text;
}

}  // namespace tripod
