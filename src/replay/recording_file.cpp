/*
 * Turns a Recording into the on-disk bytes and back, and moves those bytes between memory and the
 * replays folder. Writing goes from Body to PackRecordingBody, which applies zlib at best
 * compression and then adds the magic, the version, the sizes and an XXH3 checksum. Reading goes
 * from UnpackRecordingBody to ReadBody to UnplayableValue, and each stage stops at the first
 * problem with a message for the user. ReadBody must read the fields in exactly the order Body
 * writes them, and a Recording is handed back only after all three stages pass. SaveLastRecording
 * moves last.irr to previous.irr before it writes the new file.
 */
#include "replay/recording_file.h"

#include <xxhash.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "base/files.h"
#include "replay/byte_stream.h"
#include "tanks/catalogue.h"
#include "world/map_model.h"

namespace ironfield {

namespace {

// The first eight bytes of every file, compared with std::equal before any size is read.
constexpr std::array<char, 8> kMagic = {'I', 'R', 'O', 'N', 'F', 'R', 'E', 'C'};
// Magic, version, unpacked size, packed size, checksum.
constexpr size_t kHeaderSize = 8 + 4 + 4 + 4 + 8;
// Far beyond a battle of hours (a ten-minute battle unpacks to a few hundred
// kilobytes), and small enough that a damaged size never asks for a huge buffer.
constexpr uint32_t kMaxBodySize = 256u << 20;
// The bound passed to ByteReader::Text when the player's name is read.
constexpr size_t kMaxPlayerName = 1024;

// Over the header's version and sizes and the packed body: a changed byte anywhere
// after the magic number shows.
uint64_t Checksum(std::string_view sizes, std::string_view packed) {
    // The streaming XXH3 interface lets the two separate views be hashed as one sequence without
    // joining them first.
    XXH3_state_t* state = XXH3_createState();
    XXH3_64bits_reset(state);
    XXH3_64bits_update(state, sizes.data(), sizes.size());
    XXH3_64bits_update(state, packed.data(), packed.size());
    const uint64_t sum = XXH3_64bits_digest(state);
    XXH3_freeState(state);
    return sum;
}

// The field order here is the file format. ReadWaypoint must read the same fields, with the same
// widths, in the same order. Targeted is stored as one byte.
void WriteWaypoint(ByteWriter& out, const BotWaypoint& w) {
    out.Fixed(w.Route);
    out.Fixed(w.CellX);
    out.Fixed(w.CellY);
    out.Fixed(w.Reserved1);
    out.Fixed(uint8_t(w.Targeted));
    out.Fixed(w.RecordTag);
    out.Fixed(w.Reserved2);
    out.Float(w.HullAngle);
    out.Float(w.TurretAngle);
    out.Fixed(w.Reserved3);
}

// Mirrors WriteWaypoint; any nonzero byte reads as Targeted true.
BotWaypoint ReadWaypoint(ByteReader& in) {
    BotWaypoint w;
    w.Route = in.Fixed<int16_t>();
    w.CellX = in.Fixed<int16_t>();
    w.CellY = in.Fixed<int16_t>();
    w.Reserved1 = in.Fixed<int16_t>();
    w.Targeted = in.Fixed<uint8_t>() != 0;
    w.RecordTag = in.Fixed<int32_t>();
    w.Reserved2 = in.Fixed<int16_t>();
    w.HullAngle = in.Float();
    w.TurretAngle = in.Float();
    w.Reserved3 = in.Fixed<int16_t>();
    return w;
}

// Eight flags, one byte each, in a fixed order that ReadOptions repeats.
void WriteOptions(ByteWriter& out, const RuleOptions& o) {
    for (bool b : {o.Use_Sound, o.AutoScrollOnMove, o.Control_AutoBreak, o.Arcade, o.DebugMode, o.BackwardReverse,
                   o.TowerToCursor, o.DrawTrack})
        out.Fixed(uint8_t(b));
}

// Pointers into o let the same ordered list be filled in; a nonzero byte means true.
RuleOptions ReadOptions(ByteReader& in) {
    RuleOptions o;
    for (bool* b : {&o.Use_Sound, &o.AutoScrollOnMove, &o.Control_AutoBreak, &o.Arcade, &o.DebugMode,
                    &o.BackwardReverse, &o.TowerToCursor, &o.DrawTrack})
        *b = in.Fixed<uint8_t>() != 0;
    return o;
}

// The grid has no length of its own, because the reader derives it from mapIndex. grid.size() must
// therefore equal (mapIndex + 1)² or the file will not read back. The frame count is written just
// before the encoded frame bytes.
std::string Body(const BattleSetup& s, const FrameEncoder& frames, const BattleEnding& e) {
    ByteWriter out;
    out.Fixed(s.seed);
    out.Fixed(s.startClock);
    WriteOptions(out, s.options);
    out.Text(s.choice.playerName);
    out.Fixed(s.choice.tankType);
    out.Fixed(s.choice.tickRate);
    out.Fixed(s.mapIndex);
    out.Raw(std::string_view(reinterpret_cast<const char*>(s.grid.data()), s.grid.size()));
    out.Fixed(uint32_t(s.waypoints.size()));
    for (const BotWaypoint& w : s.waypoints) WriteWaypoint(out, w);
    out.Fixed(e.hash);
    out.Fixed(e.frames);
    out.Fixed(e.ticks);
    out.Fixed(e.winner);
    out.Fixed(frames.Count());
    out.Raw(frames.Bytes());
    return std::move(out.Bytes());
}

// Returns false on a short read, a bound that is broken or bytes left over. ByteReader records a
// failure rather than stopping, so each in.Failed() check after a group of reads also catches any
// earlier short read.
bool ReadBody(std::string_view body, Recording& r) {
    ByteReader in(body);
    BattleSetup& s = r.setup;
    s.seed = in.Fixed<uint32_t>();
    s.startClock = in.Fixed<uint32_t>();
    s.options = ReadOptions(in);
    s.choice.playerName = in.Text(kMaxPlayerName);
    s.choice.tankType = in.Fixed<int16_t>();
    s.choice.tickRate = in.Fixed<int32_t>();
    s.mapIndex = in.Fixed<int16_t>();
    // mapIndex is checked before it sizes the grid read, so a damaged index cannot ask for a huge
    // cell count.
    if (in.Failed() || s.mapIndex < 0 || s.mapIndex > kMaxMapIndex) return false;
    // For example, mapIndex 63 gives 64 × 64 = 4096 cells.
    const size_t cells = size_t(s.mapIndex + 1) * size_t(s.mapIndex + 1);
    const std::string_view grid = in.Raw(cells);
    s.grid.assign(grid.begin(), grid.end());
    const uint32_t points = in.Fixed<uint32_t>();
    // The count must cover at least element 0, the blank one, and at most kMaxWaypoints real
    // points after it.
    if (in.Failed() || points < 1 || points > kMaxWaypoints + 1) return false;
    s.waypoints.clear();
    for (uint32_t i = 0; i < points; ++i) s.waypoints.push_back(ReadWaypoint(in));
    BattleEnding& e = r.ending;
    e.hash = in.Fixed<uint64_t>();
    e.frames = in.Fixed<uint32_t>();
    e.ticks = in.Fixed<int32_t>();
    e.winner = in.Fixed<int16_t>();
    const uint32_t count = in.Fixed<uint32_t>();
    // The frame count stored with the frames must match the frame count in the ending.
    if (in.Failed() || count != e.frames) return false;
    // Frames are decoded from the same base the encoder started from, so the base is derived again
    // from the setup just read.
    if (!DecodeFrames(in, count, FirstFrameBase(s.startClock, s.options), r.frames)) return false;
    // Any bytes left after the frames mean the body does not follow the layout Body writes.
    return !in.Failed() && in.Left() == 0;
}

// Accepts 0 up to kMaxTickRate, both included.
bool TickRateIsPlayable(int32_t rate) { return rate >= 0 && rate <= kMaxTickRate; }

// The first value of a recording that no battle of the game can have, or empty. A
// damaged file may hold any value under a valid checksum; the battle must not see it.
std::string UnplayableValue(const Recording& r) {
    const BattleSetup& s = r.setup;
    // Each check returns the field's name and its value. The first check that fails is the one
    // reported, in the order written here.
    if (!TickRateIsPlayable(s.choice.tickRate)) return "частота тиков " + std::to_string(s.choice.tickRate);
    if (s.choice.tankType < 1 || s.choice.tankType > kTankTypeCount)
        return "номер танка " + std::to_string(s.choice.tankType);
    // Index 0 is skipped because it is the blank element.
    for (size_t i = 1; i < s.waypoints.size(); ++i) {
        const BotWaypoint& w = s.waypoints[i];
        if (!std::isfinite(w.HullAngle) || !std::isfinite(w.TurretAngle))
            return "угол точки маршрута " + std::to_string(i);
    }
    const BattleEnding& e = r.ending;
    // ticks may not exceed frames; for example, 500 ticks over 400 frames is refused.
    if (e.ticks < 0 || uint32_t(e.ticks) > e.frames) return "тиков " + std::to_string(e.ticks);
    // 0 means no winner; otherwise the winner must be team 1 or 2.
    if (e.winner < 0 || e.winner > 2) return "победитель " + std::to_string(e.winner);
    // Frame numbers in the message count from 1.
    for (size_t i = 0; i < r.frames.size(); ++i)
        if (!TickRateIsPlayable(r.frames[i].TickRate))
            return "частота тиков " + std::to_string(r.frames[i].TickRate) + " в кадре " + std::to_string(i + 1);
    return "";
}

}  // namespace

std::string PackRecordingBody(std::string_view body) {
    // compressBound gives the largest possible packed size, and the buffer is cut to the real size
    // afterwards.
    uLongf packedSize = compressBound(uLong(body.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(body.data()),
                  uLong(body.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    // The version and sizes go into their own buffer so that exactly these bytes are both written
    // and hashed.
    ByteWriter sizes;
    sizes.Fixed(kRecordingVersion);
    sizes.Fixed(uint32_t(body.size()));
    sizes.Fixed(uint32_t(packed.size()));
    ByteWriter file;
    file.Raw(std::string_view(kMagic.data(), kMagic.size()));
    file.Raw(sizes.Bytes());
    // The checksum comes after the sizes and before the packed body, matching kHeaderSize.
    file.Fixed(Checksum(sizes.Bytes(), packed));
    file.Raw(packed);
    return std::move(file.Bytes());
}

// The checks run in this order so the message names the first problem: not a recording, cut short,
// another version, body cut short, damaged, failed to unpack. body is only meaningful when the
// call returns true.
bool UnpackRecordingBody(std::string_view bytes, std::string& body, std::string& problem) {
    if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        problem = "это не запись боя";
        return false;
    }
    // Once the magic matches, the whole 28-byte header must be present before its fields are read.
    if (bytes.size() < kHeaderSize) {
        problem = "запись боя обрезана";
        return false;
    }
    ByteReader header(bytes.substr(kMagic.size()));
    const uint32_t version = header.Fixed<uint32_t>();
    const uint32_t bodySize = header.Fixed<uint32_t>();
    const uint32_t packedSize = header.Fixed<uint32_t>();
    const uint64_t checksum = header.Fixed<uint64_t>();
    if (version != kRecordingVersion) {
        problem = "запись боя сделана другой версией игры (формат " + std::to_string(version) + ", а эта версия читает " +
                  std::to_string(kRecordingVersion) + ")";
        return false;
    }
    const std::string_view packed = bytes.substr(kHeaderSize);
    // A packed body shorter than its declared size is reported as cut short; one that is longer,
    // or that fails the checksum, is reported as damaged.
    if (packed.size() < packedSize) {
        problem = "запись боя обрезана";
        return false;
    }
    // The 12 bytes are the version and the two sizes as stored, hashed exactly as
    // PackRecordingBody hashed them. bodySize is bounded here, before it sizes the buffer.
    if (packed.size() != packedSize || Checksum(bytes.substr(kMagic.size(), 12), packed) != checksum ||
        bodySize > kMaxBodySize) {
        problem = "запись боя повреждена (не сходится контрольная сумма)";
        return false;
    }
    // uncompress must fill exactly bodySize bytes; a shorter result counts as damage.
    body.assign(bodySize, '\0');
    uLongf unpacked = bodySize;
    if (uncompress(reinterpret_cast<Bytef*>(body.data()), &unpacked, reinterpret_cast<const Bytef*>(packed.data()),
                   uLong(packed.size())) != Z_OK ||
        unpacked != bodySize) {
        problem = "запись боя повреждена";
        return false;
    }
    return true;
}

std::string EncodeRecording(const BattleSetup& setup, const FrameEncoder& frames, const BattleEnding& ending) {
    return PackRecordingBody(Body(setup, frames, ending));
}

// Decodes into a local Recording and moves it into recording only on success, so recording is left
// untouched on any failure.
bool DecodeRecording(std::string_view bytes, Recording& recording, std::string& problem) {
    std::string body;
    if (!UnpackRecordingBody(bytes, body, problem)) return false;
    Recording read;
    if (!ReadBody(body, read)) {
        problem = "запись боя повреждена";
        return false;
    }
    if (const std::string value = UnplayableValue(read); !value.empty()) {
        problem = "запись боя повреждена (невозможное значение: " + value + ")";
        return false;
    }
    recording = std::move(read);
    return true;
}

// Creates the parent folder first, then hands the bytes to ReplaceFile.
bool WriteRecordingFile(const std::filesystem::path& path, const std::string& bytes, Error& error) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = Error{ec.value(), ec.message()};
        return false;
    }
    return ReplaceFile(path, bytes.data(), bytes.size(), error);
}

// kept records whether copying the old last.irr to previous.irr succeeded. The new file is written
// even when that copy fails.
bool SaveLastRecording(const std::filesystem::path& folder, const std::string& bytes, Error& error) {
    const std::filesystem::path last = folder / "last.irr", previous = folder / "previous.irr";
    bool kept = true;
    std::error_code ec;
    // When there is no last.irr yet, there is nothing to keep and kept stays true.
    if (std::filesystem::is_regular_file(last, ec)) {
        std::string old;
        // The old file is read with the same size cap that ReadRecordingFile uses.
        kept = ReadWholeFile(last, kHeaderSize + kMaxBodySize, old, error) &&
               ReplaceFile(previous, old.data(), old.size(), error);
        if (!kept) error.description = previous.string() + ": " + error.description;
    }
    // Saved so that a successful write of last.irr does not wipe out the reason the copy failed;
    // it is put back below.
    const Error keeping = error;
    if (!WriteRecordingFile(last, bytes, error)) {
        error.description = last.string() + ": " + error.description;
        return false;
    }
    error = keeping;
    // True only when both steps succeeded. When only the copy failed, the result is false and the
    // error holds the copy's reason.
    return kept;
}

bool ReadRecordingFile(const std::filesystem::path& path, Recording& recording, std::string& problem) {
    std::string bytes;
    Error error;
    // Reading is capped at the header plus the largest allowed body.
    if (!ReadWholeFile(path, kHeaderSize + kMaxBodySize, bytes, error)) {
        problem = path.string() + ": " + error.description;
        return false;
    }
    // Every decode message is prefixed with the file name.
    if (!DecodeRecording(bytes, recording, problem)) {
        problem = path.string() + ": " + problem;
        return false;
    }
    return true;
}

}  // namespace ironfield
