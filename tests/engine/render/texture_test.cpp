/*
 * Feeds PNG and JPEG bytes, made in memory by the stb writer or damaged on purpose, to textures
 * and checks size, format, pixels and warnings. LoadImage decodes at once; LoadImageAsync reads
 * the header at once, leaves blank pixels and has a worker decode the rest. The worker's results
 * reach the textures in a later engine step or through ArriveAll, while WaitUntilDecoded only
 * waits for the decoding and hands nothing over. The later tests use that difference to fix the
 * timing without depending on the worker's speed.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/image_arrivals.h"
#include "engine/render/image_decoder.h"
#include "engine/routines/scheduler.h"
#include "engine/storage/resources.h"
#include "tests/engine/render/render_fixture.h"

using engine::Texture2D;
using engine::TextureFormat;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The stb writer may hand over its output in several pieces, so each piece is added to the end of
// the vector passed as context.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<Bytes*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

Bytes Png(int w, int h, const Bytes& rgba) {
  Bytes out;
  stbi_write_png_to_func(Append, &out, w, h, 4, rgba.data(), w * 4);
  return out;
}

// A single flat colour, so that the lossy compression shifts the channels by only a few steps and
// the tests can compare within a small margin.
Bytes Jpeg(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Bytes rgb;
  for (int i = 0; i < w * h; ++i) rgb.insert(rgb.end(), {r, g, b});
  Bytes out;
  stbi_write_jpg_to_func(Append, &out, w, h, 3, rgb.data(), 95);
  return out;
}

// Writes over bytes already there, highest first, and doesn't grow the vector, so at + width must
// lie within it. With width 4, 8193 (0x2001) becomes 00 00 20 01.
void PutBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) {
    bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
  }
}

// A 3 x 2 image, rows top to bottom.
const Bytes kPixels{255, 0, 0, 255, 0,   255, 0,   255, 0,  0,  255, 255,  //
                    0,   0, 0, 0,   255, 255, 255, 128, 10, 20, 30,  40};

// A 16 x 16 picture whose compressed rows end before the image does, then an
// image chunk that claims far more bytes than follow. A decoder that reserves
// what a chunk claims asks for 2 GiB.
Bytes StreamCutShortPng() {
  // Several of the string breaks are needed: a hex escape takes in every hex digit that follows,
  // so "\x12" joined to "b" would be read as one longer escape.
  static constexpr unsigned char kBytes[] =
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0\x90\x91h6"
      "\0\0\0\x16IDATx\xda"
      "cp\xebyF\x12"
      "b\x18\xd5"
      "0\xaa"
      "a\xf8j\0\0J\x7f\xb8\x10\xff"
      "B\x08\x1dv"
      "\0\0\0IDATx\xda\0IEND";
  // The length comes from the array because the data holds zero bytes; the 1 taken off is the
  // literal's closing zero.
  return Bytes(kBytes, kBytes + sizeof kBytes - 1);
}

Bytes PixelsOf(const Texture2D& texture) { return {texture.pixelData().begin(), texture.pixelData().end()}; }

engine::ImageArrivals& Arrivals() { return *engine::ImageArrivals::Current(); }

}  // namespace

TEST_F(render, LoadImageDecodesPngAndJpeg) {
  Texture2D texture(1, 1);
  ASSERT_TRUE(texture.LoadImage(Png(3, 2, kPixels)));
  EXPECT_EQ(texture.width(), 3);
  EXPECT_EQ(texture.height(), 2);
  EXPECT_EQ(texture.format(), TextureFormat::RGBA32);
  // PNG loses nothing, so the pixels must match exactly and in the same row order. The JPEG below
  // is compared within 4 steps, and has three bytes a pixel since it carries no alpha.
  EXPECT_EQ(Bytes(texture.pixelData().begin(), texture.pixelData().end()), kPixels);

  ASSERT_TRUE(texture.LoadImage(Jpeg(16, 8, 200, 40, 90)));
  EXPECT_EQ(texture.width(), 16);
  EXPECT_EQ(texture.height(), 8);
  EXPECT_EQ(texture.format(), TextureFormat::RGB24);
  ASSERT_EQ(texture.pixelData().size(), 16u * 8u * 3u);
  EXPECT_NEAR(texture.pixelData()[0], 200, 4);
  EXPECT_NEAR(texture.pixelData()[1], 40, 4);
  EXPECT_NEAR(texture.pixelData()[2], 90, 4);
}

TEST_F(render, BadImageBytesLeaveTheTextureUnchanged) {
  const Bytes png = Png(3, 2, kPixels);
  const Bytes jpeg = Jpeg(16, 8, 1, 2, 3);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const std::vector<Case> cases{
      {"empty", {}},
      {"not an image", Bytes(64, 0x41)},
      {"png signature only", Bytes(png.begin(), png.begin() + 8)},
      {"png cut short", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
      {"jpeg cut after its header", Bytes(jpeg.begin(), jpeg.begin() + 200)},
      {"png whose image stream stops early", StreamCutShortPng()},
  };
  for (const Case& c : cases) {
    // 5 x 7 in a one-byte format gives 35 bytes, a size and format that none of the images has, so
    // even a partly applied load would show.
    Texture2D texture(5, 7, TextureFormat::Alpha8);
    EXPECT_FALSE(texture.LoadImage(c.bytes)) << c.what;
    EXPECT_EQ(texture.width(), 5) << c.what;
    EXPECT_EQ(texture.height(), 7) << c.what;
    EXPECT_EQ(texture.format(), TextureFormat::Alpha8) << c.what;
    EXPECT_EQ(texture.pixelData().size(), 35u) << c.what;
  }
}

TEST_F(render, ImagesOverTheSizeCapAreRefusedFromTheirHeader) {
  Bytes png = Png(1, 1, {1, 2, 3, 4});
  // The width sits at byte 16, after the 8-byte signature and the chunk's 4-byte length and 4-byte
  // type.
  PutBigEndian(png, 16, 8193, 4);  // IHDR width
  Bytes jpeg = Jpeg(8, 8, 1, 2, 3);
  // Starts behind the two-byte start marker. The bound keeps the bytes patched below, up to i + 8,
  // inside the file.
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // baseline frame header: height, width
      // After the marker come two length bytes and one for the precision, which puts the height at
      // i + 5 and the width at i + 7.
      PutBigEndian(jpeg, i + 5, 8, 2);
      PutBigEndian(jpeg, i + 7, 9000, 2);
      break;
    }
  }
  for (const Bytes& bytes : {png, jpeg}) {
    engine::LogCapture log;
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.LoadImage(bytes));
    EXPECT_TRUE(log.Contains("refused", engine::LogLevel::Warning));
    EXPECT_EQ(texture.width(), 2);
  }
}

TEST_F(render, ImageSizeReadsOnlyTheHeader) {
  Bytes png = Png(3, 2, kPixels);
  PutBigEndian(png, 16, 8193, 4);  // past the decoder's cap: the size is still read
  // Only the width was patched, so the height is still 2.
  const std::pair<int, int> wide{8193, 2};
  EXPECT_EQ(engine::ImageSize(png), wide);
  const std::pair<int, int> jpeg{16, 8};
  EXPECT_EQ(engine::ImageSize(Jpeg(16, 8, 1, 2, 3)), jpeg);
  // An unsupported format and a signature cut after four bytes both give no size, rather than a
  // size of zero.
  EXPECT_FALSE(engine::ImageSize(Bytes{'G', 'I', 'F', '8', '9', 'a'}).has_value());
  EXPECT_FALSE(engine::ImageSize(Bytes{0x89, 'P', 'N', 'G'}).has_value());
}

TEST_F(render, DestroyedTextureRefusesToLoad) {
  auto texture = std::make_shared<Texture2D>(2, 2);
  engine::Destroy(texture);
  // The shared pointer keeps the object alive after Destroy, so it can be destroyed again and
  // asked about its state.
  engine::Destroy(texture);  // idempotent
  EXPECT_TRUE(texture->destroyed());
  EXPECT_FALSE(texture->LoadImage(Png(3, 2, kPixels)));
}

TEST_F(render, TexturesAndSpritesLoadFromContentFiles) {
  const Bytes png = Png(3, 2, kPixels);
  std::filesystem::create_directories(content() / "images");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(content() / "images" / "dot.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  auto texture = engine().resources().Load<Texture2D>("images/dot.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->name(), "dot");
  auto sprite = engine().resources().Load<engine::Sprite>("images/dot.png");
  ASSERT_TRUE(sprite);
  // The sprite covers the whole image, and its size is known from the header before the pixels
  // have arrived.
  EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 3, 2}));
  Arrivals().ArriveAll();  // the pixels come from the background
  EXPECT_EQ(PixelsOf(*texture), kPixels);
  EXPECT_EQ(PixelsOf(*sprite->texture()), kPixels);
}

TEST_F(render, BackgroundLoadsTakeTheSizeAtOnceAndThePixelsInALaterFrame) {
  // One pixel in another format, so that the change of size and format made by the call itself can
  // be seen.
  auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::Alpha8);
  const std::uint64_t version = texture->version();
  ASSERT_TRUE(texture->LoadImageAsync(Png(3, 2, kPixels)));
  EXPECT_TRUE(texture->pixelsPending());
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
  // 3 x 2 pixels of 4 bytes make 24 zero bytes.
  EXPECT_EQ(PixelsOf(*texture), Bytes(24, 0));  // blank: shows nothing
  EXPECT_GT(texture->version(), version);

  const std::uint64_t blank = texture->version();
  // How many frames the worker needs isn't fixed, so the loop runs until the pixels arrive. The
  // limit turns an image that never comes into a failed check instead of a hang.
  for (int frame = 0; frame < 100000 && texture->pixelsPending(); ++frame) engine().Step(1.0f / 60.0f);
  EXPECT_FALSE(texture->pixelsPending());
  EXPECT_FALSE(texture->pixelsFailed());
  EXPECT_EQ(PixelsOf(*texture), kPixels);
  EXPECT_GT(texture->version(), blank);  // uploaded again by a window
}

TEST_F(render, ImagesAskedOfAnIdleWorkerAreDecodedByTheFramesAndByAWait) {
  // The first ask starts the worker; the later ones find it asleep.
  auto first = std::make_shared<Texture2D>(1, 1);
  ASSERT_TRUE(first->LoadImageAsync(Png(3, 2, kPixels)));
  Arrivals().ArriveAll();

  auto stepped = std::make_shared<Texture2D>(1, 1);
  ASSERT_TRUE(stepped->LoadImageAsync(Png(3, 2, kPixels)));
  for (int frame = 0; frame < 100000 && stepped->pixelsPending(); ++frame) engine().Step(1.0f / 60.0f);
  EXPECT_EQ(PixelsOf(*stepped), kPixels);

  auto waited = std::make_shared<Texture2D>(1, 1);
  ASSERT_TRUE(waited->LoadImageAsync(Png(3, 2, kPixels)));
  Arrivals().WaitUntilDecoded();  // returns only if the wait wakes the worker
  // The wait ends with the image decoded but not delivered; this step puts the pixels into the
  // texture.
  engine().Step(1.0f / 60.0f);
  EXPECT_EQ(PixelsOf(*waited), kPixels);
}

TEST_F(render, BackgroundLoadsNeverArriveInTheFrameThatAskedForThem) {
  auto texture = std::make_shared<Texture2D>(1, 1);
  // The lambda holds its own shared pointer to the texture. A failed ASSERT inside it leaves only
  // the lambda, not the test.
  engine().scheduler().Delay(0.0f, [texture] { ASSERT_TRUE(texture->LoadImageAsync(Png(3, 2, kPixels))); });
  engine().Step(1.0f / 60.0f);  // the call runs in this frame's scheduler pass, before the arrival step
  EXPECT_TRUE(texture->pixelsPending());
  Arrivals().ArriveAll();
  EXPECT_EQ(PixelsOf(*texture), kPixels);
}

// Runs the same load twice, once built in the load frame and once ahead of it in idle time. Both
// must show the pixels in the frame after the load, so that building early doesn't change what a
// frame shows.
TEST_F(render, ImagesOfASceneBuiltInIdleTimeArriveInTheFrameAfterItsLoad) {
  const Bytes png = Png(3, 2, kPixels);
  std::filesystem::create_directories(content() / "images");
  for (const bool ahead : {false, true}) {
    // Each round its own scene and image, so its texture is a new one.
    const std::string scene = ahead ? "B" : "A";
    std::ofstream(content() / "images" / (scene + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    WriteScene(scene, R"({"objects": [{"name": "Dot", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": {"asset": "images/)" +
                          scene + R"(.png"}}}]}]})");
    engine().scenes().LoadScene(scene);
    // The scene file must have been read before idle time can be used to build from it.
    engine().scenes().WaitForPendingRead();
    if (ahead) engine().UseIdleTime();
    // In the round built ahead, the image can already be decoded before the load frame starts. The
    // pixels still have to be pending after that frame, which then can't be put down to a slow
    // worker.
    Arrivals().WaitUntilDecoded();
    engine().Step(1.0f / 60.0f);  // the load frame
    const auto* dot = engine().world().Find("Dot")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(dot->sprite()) << ahead;
    const Texture2D& texture = *dot->sprite()->texture();
    EXPECT_TRUE(texture.pixelsPending()) << ahead;
    // For the round not built ahead, the image is asked for only in the load frame, so the
    // decoding has to be waited for again before the next step.
    Arrivals().WaitUntilDecoded();
    engine().Step(1.0f / 60.0f);
    EXPECT_FALSE(texture.pixelsPending()) << ahead;
  }
}

TEST_F(render, BackgroundLoadsArriveInTheOrderAsked) {
  // Large images alternate with tiny ones: a tiny one takes far less decoding and would overtake
  // the large one before it if images arrived as soon as they were ready.
  const Bytes big = Png(512, 512, Bytes(512u * 512u * 4u, 7));
  const Bytes small = Png(3, 2, kPixels);
  std::vector<std::shared_ptr<Texture2D>> textures;
  for (int i = 0; i < 6; ++i) {
    textures.push_back(std::make_shared<Texture2D>(1, 1));
    ASSERT_TRUE(textures.back()->LoadImageAsync(i % 2 == 0 ? big : small));
  }
  for (int frame = 0; frame < 100000 && textures.back()->pixelsPending(); ++frame) {
    engine().Step(1.0f / 60.0f);
    // Checked after every step and not just at the end, where all have arrived and the order could
    // no longer be seen.
    for (std::size_t i = 1; i < textures.size(); ++i) {
      // One that has arrived has nothing asked before it still waiting.
      ASSERT_TRUE(textures[i]->pixelsPending() || !textures[i - 1]->pixelsPending()) << i;
    }
  }
  EXPECT_EQ(Arrivals().waiting(), 0u);
  EXPECT_EQ(textures[0]->pixelData()[0], 7);
  EXPECT_EQ(PixelsOf(*textures[1]), kPixels);
}

TEST_F(render, ALaterLoadOrADestructionSupersedesABackgroundLoad) {
  const Bytes first = Png(3, 2, kPixels);
  const Bytes second = Png(1, 1, {9, 8, 7, 6});
  auto syncAfter = std::make_shared<Texture2D>(1, 1);
  ASSERT_TRUE(syncAfter->LoadImageAsync(first));
  // The direct load finishes while the earlier request is still open. When that request is
  // delivered later, its 3 x 2 pixels must not replace the single pixel loaded here.
  ASSERT_TRUE(syncAfter->LoadImage(second));
  auto asyncAfter = std::make_shared<Texture2D>(1, 1);
  ASSERT_TRUE(asyncAfter->LoadImageAsync(first));
  ASSERT_TRUE(asyncAfter->LoadImageAsync(second));
  auto destroyed = std::make_shared<Texture2D>(1, 1);
  ASSERT_TRUE(destroyed->LoadImageAsync(first));
  engine::Destroy(destroyed);
  auto freed = std::make_shared<Texture2D>(1, 1);
  ASSERT_TRUE(freed->LoadImageAsync(first));
  // Drops the last reference the test holds while the request is open, so ArriveAll has to cope
  // with a texture that is gone.
  freed.reset();

  Arrivals().ArriveAll();
  for (const auto& texture : {syncAfter, asyncAfter}) {
    EXPECT_FALSE(texture->pixelsPending());
    EXPECT_EQ(PixelsOf(*texture), (Bytes{9, 8, 7, 6}));
  }
  EXPECT_TRUE(destroyed->destroyed());
  // The late pixels must not fill a destroyed texture again.
  EXPECT_TRUE(destroyed->pixelData().empty());
}

TEST_F(render, BackgroundLoadsRefuseWhatTheHeaderRefusesAndReportPixelsThatDoNotDecode) {
  const Bytes png = Png(3, 2, kPixels);
  Bytes huge = png;
  PutBigEndian(huge, 16, 8193, 4);  // IHDR width
  struct Case {
    const char* what;
    Bytes bytes;
    bool accepted;  // the header reads and is within the cap
  };
  // Only the last case has a whole header. It is accepted and takes the new size, and its failure
  // shows up when the pixels are decoded; the others are turned down by the call itself.
  const std::vector<Case> cases{
      {"empty", {}, false},
      {"not an image", Bytes(64, 0x41), false},
      {"png signature only", Bytes(png.begin(), png.begin() + 8), false},
      {"over the size cap", huge, false},
      {"png cut short", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), true},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    Texture2D texture(5, 7, TextureFormat::Alpha8);
    EXPECT_EQ(texture.LoadImageAsync(c.bytes), c.accepted) << c.what;
    Arrivals().ArriveAll();
    EXPECT_FALSE(texture.pixelsPending()) << c.what;
    // A refused call asks for no pixels, so it leaves the failed flag unset; the return value is
    // what reports it.
    EXPECT_EQ(texture.pixelsFailed(), c.accepted) << c.what;  // only pixels asked for can fail
    if (c.accepted) {
      EXPECT_EQ(texture.width(), 3) << c.what;
      // The failed image keeps its new size of 3 x 2 with 24 blank bytes, and one warning is
      // logged. The old 5 x 7 content doesn't come back.
      EXPECT_EQ(PixelsOf(texture), Bytes(24, 0)) << c.what;
      EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << c.what;
    } else {
      EXPECT_EQ(texture.width(), 5) << c.what;
      EXPECT_EQ(texture.format(), TextureFormat::Alpha8) << c.what;
      EXPECT_EQ(texture.pixelData().size(), 35u) << c.what;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.what;
    if (c.accepted) {  // a later load starts afresh
      ASSERT_TRUE(texture.LoadImageAsync(png));
      // The flag is cleared by the new request itself, before its pixels arrive.
      EXPECT_FALSE(texture.pixelsFailed()) << c.what;
      Arrivals().ArriveAll();
    }
  }
}
