// Asset bundles come from the read-only folder but are named by untrusted
// records: open arbitrary bytes as a bundle and read every asset.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/text_asset.h"

namespace {
const std::filesystem::path& BundleFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("pimble-bundle-fuzz-" + std::to_string(::getpid()));
  return file;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log_detail::Logger().set_level(spdlog::level::off);  // refusals are expected here
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(BundleFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  auto bundle = engine::AssetBundle::LoadFromFile(BundleFile());
  if (!bundle) return 0;
  for (const std::string& name : bundle->GetAllAssetNames()) {
    if (auto asset = bundle->LoadAsset<engine::TextAsset>(name)) {
      if (asset->bytes().size() > engine::AssetBundle::kMaxEntryBytes) __builtin_trap();
    }
  }
  bundle->Unload();
  return 0;
}
