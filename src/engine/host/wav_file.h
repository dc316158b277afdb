#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace engine {

// The mixer's output as a 16-bit WAV file, which is complete once this is destroyed.
class WavFile {
 public:
  // Throws std::runtime_error when the file cannot be written.
  explicit WavFile(const std::filesystem::path& path);
  ~WavFile();

  void Append(std::span<const float> stereo);

 private:
  void WriteHeader();
  void WriteNumber(std::uint32_t value, int bytes);

  std::ofstream file_;
  std::uint32_t sampleBytes_ = 0;
};

}  // namespace engine
