// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wav_image.h"

#include <gtest/gtest.h>

#include <string_view>

#include "state/words/words.h"
#include "support/wav_fixture.h"

namespace brainspin {
namespace {

using testing::Chunk;
using testing::Pcm16;
using testing::WavFixture;

// Builds the plain sample set that both tests start from. Only the samples are set here, so the
// layout stays the fixture's default, and callers change fields on the returned copy to make a
// variant.
WavFixture Mono16(size_t frames = 100) {
  WavFixture f;
  f.samples = Pcm16(testing::Ramp(frames));
  return f;
}

// The 40-byte extensible format chunk for a fixture's layout, naming sub-format `sub`.
std::string ExtensibleFormat(const WavFixture& f, uint16_t sub) {
  // RIFF numbers are little-endian, so the low byte goes first: 0xFFFE becomes FE FF.
  const auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  // The low half goes first here too, so 48000 (0xBB80) becomes 80 BB 00 00.
  const auto u32 = [&](uint32_t v) {
    return u16(static_cast<uint16_t>(v & 0xFFFF)) + u16(static_cast<uint16_t>(v >> 16));
  };
  // Bytes in one frame over all channels: 2 channels of 24 bits give 6, and at 48000 frames a
  // second the byte rate below is 288000.
  const auto frame = static_cast<uint16_t>(f.channels * f.bits / 8);
  // The 22 counts the bytes that follow it: 2 for the bits, 4 for the channel mask, 2 for `sub`
  // and 14 for the fixed tail. With the 18 bytes up to and including it, that makes 40. The tail
  // needs its explicit length because it begins with zero bytes, at which a plain C string would
  // end.
  return u16(0xFFFE) + u16(f.channels) + u32(f.rate) + u32(f.rate * frame) + u16(frame) + u16(f.bits) + u16(22) +
         u16(f.bits) + u32(f.channels == 2 ? 3 : 4) + u16(sub) +
         std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
}

// One layout that must be accepted; `frames` is worked out by hand, so the reader's own arithmetic
// is checked against it.
struct Accepted {
  const char* name;
  WavFixture fixture;
  uint32_t frames;
};

// Every layout the game ships, and the harmless variations of real files, is accepted with its
// sample bytes found exactly.
TEST(WavImageTest, AcceptsThePcmLayoutsTheGameShips) {
  WavFixture stereo8;
  stereo8.channels = 2;
  stereo8.bits = 8;
  stereo8.rate = 11025;
  // 60 bytes at 2 bytes a frame are 30 frames; the mono copy below reads the same bytes as 60.
  stereo8.samples = std::string(60, '\x90');
  WavFixture mono8 = stereo8;
  mono8.channels = 1;
  mono8.rate = 22050;
  // The 50 samples of 2 bytes are shared between two channels, which leaves 25 frames.
  WavFixture stereo16 = Mono16(50);
  stereo16.channels = 2;
  stereo16.rate = 48000;
  WavFixture withList = Mono16(40);
  withList.chunksBeforeData = Chunk("LIST", "odd");  // odd length, padded
  withList.chunksBeforeFormat = Chunk("junk", "xx");
  WavFixture oddTail = Mono16(40);
  oddTail.samples += "\x01";  // half a frame at the end is dropped
  WavFixture trailing = Mono16(10);
  // Sizes the samples to hold exactly `frames` frames. The division comes last so that nothing is
  // rounded early: 30 frames of 24-bit mono are 30 * 1 * 24 / 8 = 90 bytes.
  const auto layout = [](uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t frames) {
    WavFixture f;
    f.tag = tag;
    f.channels = channels;
    f.rate = rate;
    f.bits = bits;
    f.samples = std::string(frames * channels * bits / 8, '\x11');
    return f;
  };

  const Accepted cases[] = {
      {"16-bit mono 44100", Mono16(100), 100},
      {"8-bit stereo 11025", stereo8, 30},
      {"8-bit mono 22050", mono8, 60},
      {"16-bit stereo 48000", stereo16, 25},
      {"extra chunks", withList, 40},
      {"half a frame", oddTail, 40},
      {"24-bit mono 96000", layout(1, 1, 96000, 24, 30), 30},
      {"24-bit stereo 44100", layout(1, 2, 44100, 24, 20), 20},
      {"32-bit integer stereo 192000", layout(1, 2, 192000, 32, 20), 20},
      {"32-bit float mono 48000", layout(3, 1, 48000, 32, 25), 25},
      {"16-bit mono 8000", layout(1, 1, 8000, 16, 25), 25},
      {"an uncommon rate", layout(1, 1, 12345, 16, 25), 25},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string image = c.fixture.Image();
    const WavCheck check = CheckWavImage(image);
    // A refused image has no clip worth comparing, so the test stops here and prints the reason.
    ASSERT_TRUE(check.ok()) << check.problem;
    EXPECT_EQ(check.clip.FrameCount(), c.frames);
    EXPECT_EQ(check.clip.format.channels, c.fixture.channels);
    EXPECT_EQ(check.clip.format.sampleRate, c.fixture.rate);
    EXPECT_EQ(check.clip.format.bitsPerSample, c.fixture.bits);
    // The expected bytes are cut to whole frames: "half a frame" holds 81 bytes, of which 40 * 2 =
    // 80 must come back.
    EXPECT_EQ(check.clip.samples,
              std::string_view(c.fixture.samples).substr(0, c.frames * check.clip.format.BytesPerFrame()));
  }
  // The extensible format chunk, naming PCM or float in its sub-format, as 24-bit tools write it.
  for (const uint16_t sub : {uint16_t{1}, uint16_t{3}}) {
    WavFixture f = layout(0xFFFE, 2, 48000, sub == 1 ? 24 : 32, 10);
    // The fixture's own format chunk is left out and the 40-byte one takes its place ahead of the
    // data.
    f.formatChunk = false;
    f.chunksBeforeData = Chunk("fmt ", ExtensibleFormat(f, sub));
    const WavCheck check = CheckWavImage(f.Image());
    ASSERT_TRUE(check.ok()) << check.problem;
    EXPECT_EQ(check.clip.FrameCount(), 10u);
    // The outer tag is 0xFFFE in both rounds, so only the sub-format can tell float from integer.
    EXPECT_EQ(check.clip.format.isFloat, sub == 3);
  }
  // Bytes after the RIFF body (some tools append them) are not part of the sound.
  const std::string padded = trailing.Image() + std::string(7, '\x55');
  const WavCheck check = CheckWavImage(padded);
  ASSERT_TRUE(check.ok()) << check.problem;
  EXPECT_EQ(check.clip.FrameCount(), 10u);
}

// One image that must be refused, held as finished bytes so that a case can also be cut short or
// overwritten.
struct Refused {
  const char* name;
  std::string image;
};

// Damaged, lying or unusual images are refused before any sample is touched.
TEST(WavImageTest, RefusesDamagedAndUnshippedImages) {
  // Applies one change to a fresh 100-frame fixture, so no fault leaks from one case into the
  // next.
  const auto with = [](auto change) {
    WavFixture f = Mono16();
    change(f);
    return f.Image();
  };
  const std::string good = Mono16().Image();
  std::string wrongMagic = good;
  // Byte 8 follows the 4-byte RIFF tag and its 4-byte length, so this spoils the first letter of
  // "WAVE".
  wrongMagic[8] = 'X';
  // A minute and a bit at the smallest rate: short in bytes, too long to be one of our sounds.
  WavFixture tooLong;
  tooLong.bits = 8;
  tooLong.rate = 8000;
  // One byte a frame at 8000 frames a second makes 61 seconds.
  tooLong.samples = std::string(8000 * 61, '\x80');

  const Refused cases[] = {
      {"empty", ""},
      {"too short for a header", good.substr(0, 11)},
      {"not WAVE", wrongMagic},
      {"truncated in the samples", good.substr(0, good.size() - 20)},
      {"truncated in the format chunk", good.substr(0, 30)},
      {"data length 0xFFFFFFFF", with([](WavFixture& f) { f.dataLength = 0xFFFFFFFFu; })},
      {"data length one frame too many",
       with([](WavFixture& f) { f.dataLength = static_cast<uint32_t>(f.samples.size() + 2); })},
      {"RIFF length larger than the image", with([](WavFixture& f) { f.riffLength = 0x7FFFFFF0u; })},
      {"RIFF length cutting the data", with([](WavFixture& f) { f.riffLength = 60; })},
      {"RIFF length too small", with([](WavFixture& f) { f.riffLength = 2; })},
      {"format chunk length huge", with([](WavFixture& f) {
         f.formatChunk = false;
         // A bare chunk header that claims 0x7FFFFFFF bytes; adding that to a position in signed
         // 32-bit arithmetic would overflow.
         f.chunksBeforeData = "fmt \xFF\xFF\xFF\x7F";
       })},
      {"64-bit float samples", with([](WavFixture& f) {
         f.tag = 3;
         // The 200 sample bytes still divide into whole 8-byte frames, so the sample format is
         // what has to be refused.
         f.bits = 64;
       })},
      {"16-bit float samples", with([](WavFixture& f) { f.tag = 3; })},
      {"ADPCM", with([](WavFixture& f) { f.tag = 2; })},
      {"extensible format chunk of 16 bytes", with([](WavFixture& f) { f.tag = 0xFFFE; })},
      {"extensible with a foreign sub-format", with([](WavFixture& f) {
         f.tag = 0xFFFE;
         f.formatChunk = false;
         std::string body = ExtensibleFormat(f, 1);
         // Byte 30 lies in the fixed tail, past the sub-format number at bytes 24 and 25. That
         // number still says PCM, so the tail must be compared as well.
         body[30] = '\x7F';
         f.chunksBeforeData = Chunk("fmt ", body);
       })},
      {"12-bit samples", with([](WavFixture& f) { f.bits = 12; })},
      {"six channels", with([](WavFixture& f) { f.channels = 6; })},
      {"no channels", with([](WavFixture& f) { f.channels = 0; })},
      {"rate below 8000", with([](WavFixture& f) { f.rate = 7999; })},
      {"rate above 192000", with([](WavFixture& f) { f.rate = 192001; })},
      {"block size lying", with([](WavFixture& f) { f.blockAlign = 4; })},
      {"byte rate lying", with([](WavFixture& f) { f.byteRate = 1; })},
      {"no format chunk", with([](WavFixture& f) { f.formatChunk = false; })},
      {"no data chunk", with([](WavFixture& f) { f.dataChunk = false; })},
      {"no samples", with([](WavFixture& f) { f.samples.clear(); })},
      {"data before format", with([](WavFixture& f) {
         f.formatChunk = false;
         // The samples move into a data chunk ahead of the format chunk, and the fixture's usual
         // chunks are switched off so that neither appears twice.
         f.chunksBeforeFormat = Chunk("data", f.samples);
         f.dataChunk = false;
         f.chunksBeforeData = Chunk("fmt ", std::string(16, '\0'));
       })},
      {"longer than a minute", tooLong.Image()},
      {"larger than the size cap", good + std::string(kMaxWavImageBytes, '\0')},
  };
  // Each reason is a message of the player's language, as "Sound Not Usable" says it: here one
  // that marks every message it is asked for.
  SetTranslator([](const char* /*context*/, const char* text, const char* /*disambiguation*/, int n) {
    std::string said = std::string("<") + text + ">";
    // Puts the count in place of the three characters "%Ln", so 6 turns "<%Ln channels>" into "<6
    // channels>"; a negative n leaves the text as it is.
    if (const size_t at = said.find("%Ln"); at != std::string::npos && n >= 0) said.replace(at, 3, std::to_string(n));
    return said;
  });
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const WavCheck check = CheckWavImage(c.image);
    EXPECT_FALSE(check.ok());
    EXPECT_TRUE(check.clip.samples.empty());
    // front() and back() below need a text that is not empty.
    ASSERT_FALSE(check.problem.empty());
    // A mark at both ends shows that nothing untranslated was put before or after the message.
    EXPECT_EQ(check.problem.front(), '<') << check.problem;
    EXPECT_EQ(check.problem.back(), '>') << check.problem;
    // Compared as a string_view because == on two char pointers would compare addresses.
    if (std::string_view(c.name) == "six channels") {
      EXPECT_EQ(check.problem, "<6 channels>");
    }
  }
  // Takes the marking translator away again, so that later tests in this program do not get marked
  // messages.
  SetTranslator(nullptr);
}

}  // namespace
}  // namespace brainspin
