#pragma once

// A WAV file of silence, for tests whose scenes name sound clips.

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testing_support {

/// A 16-bit mono WAV of `seconds` of silence at 8 kHz.
inline void WriteWav(const std::filesystem::path& file, float seconds) {
  std::filesystem::create_directories(file.parent_path());
  const auto frames = static_cast<std::uint32_t>(seconds * 8000.0f);
  const std::uint32_t data = frames * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(16000);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  for (std::uint32_t i = 0; i < frames; ++i) u16(0);
}

}  // namespace testing_support
