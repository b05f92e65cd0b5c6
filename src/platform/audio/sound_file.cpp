// The file: "TSSOUND1", the count and a checksum, one row per sound (rate, channels, samples),
// then every sound's samples in the machine's byte order, each row and sound in order. The
// checksum (FNV-1a, 64 bits) covers everything after it and is read with plain reads, not
// through the mapping, so that checking it brings no page into the game's memory.
#include "sound_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/user_files.hpp"

namespace engine {
namespace {

// Write lays out the rows, hashes them and then the samples, and stores the sum in the header.
// Open repeats the same layout in reverse, checking size, magic, count, row lengths and checksum
// in turn, and maps the file only once all of them hold. The two must agree on every offset and on
// the hashing order. The views Open builds point into the mapping, which lasts as long as the
// SoundFile.
constexpr char kMagic[8] = {'T', 'S', 'S', 'O', 'U', 'N', 'D', '1'};
// Magic at bytes 0–7, count at 8–11, reserved at 12–15, checksum at 16–23.
constexpr size_t kHeader = 24;  // magic, count, reserved, checksum
constexpr size_t kRow = 16;     // rate, channels, sample count

struct Row {
    uint32_t sampleRate = 0;
    uint32_t channels = 0;
    uint64_t samples = 0;
};

// The sum depends on the sequence of bytes, not on how it is split between calls, so Write can add
// sound by sound while Open adds in 64 KiB pieces.
class Checksum {
public:
    void Add(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// Closes the descriptor on every early return of Open; a mapping already made stays valid after
// the close.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// One pread may deliver less than asked, hence the loop; reaching the end of the file early counts
// as failure.
bool ReadAt(int fd, void* out, size_t n, off_t at) {
    auto* p = static_cast<uint8_t*>(out);
    while (n > 0) {
        const ssize_t got = ::pread(fd, p, n, at);
        if (got <= 0) return false;
        p += got;
        n -= size_t(got);
        at += got;
    }
    return true;
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::Open(const std::string& path, size_t count) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) return nullptr;
    const size_t length = size_t(st.st_size);
    // With 21 sounds the samples begin at 24 + 16 × 21 = 360.
    const size_t table = kHeader + kRow * count;
    std::array<uint8_t, kHeader> header{};
    if (length < table || !ReadAt(fd.get(), header.data(), kHeader, 0)) return nullptr;
    uint32_t storedCount = 0;
    uint64_t storedSum = 0;
    std::memcpy(&storedCount, header.data() + 8, 4);
    std::memcpy(&storedSum, header.data() + 16, 8);
    if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0 || storedCount != count) return nullptr;

    std::vector<Row> rows(count);
    size_t expected = table;
    for (size_t i = 0; i < count; ++i) {
        uint8_t raw[kRow];
        if (!ReadAt(fd.get(), raw, kRow, off_t(kHeader + kRow * i))) return nullptr;
        std::memcpy(&rows[i].sampleRate, raw, 4);
        std::memcpy(&rows[i].channels, raw + 4, 4);
        std::memcpy(&rows[i].samples, raw + 8, 8);
        // Bounding the count before multiplying keeps the byte size from wrapping round: a
        // 1000-byte file can claim at most 500 samples per row.
        if (rows[i].samples > length / sizeof(int16_t)) return nullptr;
        expected += size_t(rows[i].samples) * sizeof(int16_t);
    }
    // The size must match exactly, so both a cut file and one with trailing bytes are refused. Two
    // sounds of 100 and 50 samples need 24 + 32 + 300 = 356 bytes.
    if (expected != length) return nullptr;

    Checksum sum;
    std::vector<uint8_t> chunk(1 << 16);
    // Starts after the header because the sum cannot cover itself; the magic and count were
    // compared directly above.
    for (size_t at = kHeader; at < length;) {
        const size_t n = std::min(chunk.size(), length - at);
        if (!ReadAt(fd.get(), chunk.data(), n, off_t(at))) return nullptr;
        sum.Add(chunk.data(), n);
        at += n;
    }
    if (sum.value() != storedSum) return nullptr;

    void* base = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (base == MAP_FAILED) return nullptr;
    std::unique_ptr<SoundFile> file(new SoundFile());
    file->base_ = base;
    file->length_ = length;
    // The header and rows are multiples of 8 bytes long and the mapping starts on a page, so the
    // samples are aligned for int16_t.
    const auto* samples = reinterpret_cast<const int16_t*>(static_cast<const uint8_t*>(base) + table);
    for (const Row& row : rows) {
        file->sounds_.emplace_back(int(row.sampleRate), int(row.channels),
                                   std::span<const int16_t>(samples, size_t(row.samples)));
        samples += row.samples;
    }
    return file;
}

bool SoundFile::Write(const std::string& path, const std::vector<PcmView>& sounds) {
    std::vector<uint8_t> table(kRow * sounds.size());
    for (size_t i = 0; i < sounds.size(); ++i) {
        const Row row{uint32_t(sounds[i].sampleRate), uint32_t(sounds[i].channels), uint64_t(sounds[i].samples.size())};
        // Fields are copied singly to offsets 0, 4 and 8, the same ones Open reads.
        std::memcpy(&table[kRow * i], &row.sampleRate, 4);
        std::memcpy(&table[kRow * i + 4], &row.channels, 4);
        std::memcpy(&table[kRow * i + 8], &row.samples, 8);
    }
    Checksum sum;
    sum.Add(table.data(), table.size());
    for (const PcmView& s : sounds) sum.Add(s.samples.data(), s.samples.size_bytes());
    // Zero-filled, so the reserved bytes are written as zeros.
    std::array<uint8_t, kHeader> header{};
    const uint32_t count = uint32_t(sounds.size());
    const uint64_t checksum = sum.value();
    std::memcpy(header.data(), kMagic, sizeof kMagic);
    std::memcpy(header.data() + 8, &count, 4);
    std::memcpy(header.data() + 16, &checksum, 8);

    // The parts are views, not copies: the header, the table and the callers' samples must stay
    // alive until the write returns.
    auto bytes = [](const void* data, size_t size) { return std::string_view(static_cast<const char*>(data), size); };
    std::vector<std::string_view> parts = {bytes(header.data(), header.size()), bytes(table.data(), table.size())};
    for (const PcmView& s : sounds) parts.push_back(bytes(s.samples.data(), s.samples.size_bytes()));
    std::string error;
    return WriteFileAtomically(path, parts, error);
}

std::string SoundFile::DefaultPath(const std::string& key) {
    return UserFilePath("XDG_CACHE_HOME", ".cache", "tessera/sounds-" + key + ".pcm");
}

SoundFile::~SoundFile() {
    // Ends the life of every view handed out by operator[].
    if (base_) ::munmap(base_, length_);
}

}  // namespace engine
