// Every state a crash could leave the preference file in, during a save: the save's file calls are
// recorded, and from them every state the disk could hold after a power cut is built and read
// back. A state must read as the old or the new preferences, without a damaged file.
//
// What the disk may hold after a crash, as POSIX promises it (no more): of the calls made before
// the crash, the changes to names in the folder (made, renamed, removed) reach the disk in the
// order they were made, and all of them up to the folder's last fsync have; a file's content
// changes up to its last fsync have reached it, and each later one may be missing, whole, half
// there, or there only as its length with zeros for bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "file_call_recorder.hpp"
#include "platform/core/log.hpp"
#include "platform/core/prefs.hpp"

namespace tessera::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Files = std::map<std::string, std::string>;
using Kind = FileOp::Kind;

// How a content change that no fsync covered may have reached the disk.
enum class Landed { Missing, Whole, Half, ZerosOnly };

void Apply(std::string& content, const FileOp& op, Landed landed) {
    if (landed == Landed::Missing) return;
    if (op.kind == Kind::Truncate) {
        content.resize(op.offset);
        return;
    }
    const size_t length = landed == Landed::Half ? op.bytes.size() / 2 : op.bytes.size();
    if (content.size() < op.offset + length) content.resize(op.offset + length, '\0');
    if (landed != Landed::ZerosOnly) content.replace(op.offset, length, op.bytes, 0, length);
}

bool ChangesNames(Kind k) { return k == Kind::Create || k == Kind::Rename || k == Kind::Unlink; }
bool ChangesContent(Kind k) { return k == Kind::Write || k == Kind::Truncate; }

// Every state of the folder a crash at any point of `history` could leave.
std::set<Files> CrashStates(const FileHistory& history) {
    const std::vector<FileOp>& ops = history.ops;
    std::set<Files> states;
    for (size_t made = 0; made <= ops.size(); ++made) {
        std::vector<size_t> nameChanges;
        size_t namesDurable = 0;
        std::map<int, size_t> syncedBefore;
        for (size_t i = 0; i < made; ++i) {
            if (ChangesNames(ops[i].kind)) nameChanges.push_back(i);
            if (ops[i].kind == Kind::FolderSync) namesDurable = nameChanges.size();
            if (ops[i].kind == Kind::FileSync) syncedBefore[ops[i].file] = i;
        }
        std::vector<size_t> loose;
        for (size_t i = 0; i < made; ++i)
            if (ChangesContent(ops[i].kind) && (!syncedBefore.contains(ops[i].file) || i > syncedBefore[ops[i].file]))
                loose.push_back(i);
        const auto waysOf = [&](size_t i) { return ops[i].kind == Kind::Write ? 4 : 2; };
        size_t combinations = 1;
        for (size_t i : loose) combinations *= size_t(waysOf(i));
        EXPECT_LE(combinations, 1u << 16) << "too many unsynced changes to try every state";
        for (size_t names = namesDurable; names <= nameChanges.size(); ++names)
            for (size_t combination = 0; combination < combinations; ++combination) {
                std::map<int, Landed> landed;
                size_t rest = combination;
                for (size_t i : loose) {
                    const int ways = waysOf(i);
                    const int way = int(rest % size_t(ways));
                    rest /= size_t(ways);
                    landed[int(i)] = ways == 2 ? (way ? Landed::Whole : Landed::Missing) : Landed(way);
                }
                std::map<int, std::string> contents = history.contents;
                for (size_t i = 0; i < made; ++i)
                    if (ChangesContent(ops[i].kind))
                        Apply(contents[ops[i].file], ops[i], landed.contains(int(i)) ? landed[int(i)] : Landed::Whole);
                std::map<std::string, int> named = history.names;
                for (size_t n = 0; n < names; ++n) {
                    const FileOp& op = ops[nameChanges[n]];
                    if (op.kind == Kind::Create) named[op.name] = op.file;
                    if (op.kind == Kind::Rename) named[op.to] = op.file;
                    if (op.kind != Kind::Create) named.erase(op.name);
                }
                Files files;
                for (const auto& [name, file] : named) files[name] = contents[file];
                states.insert(files);
            }
    }
    return states;
}

std::string MakeFolder() {
    char folder[] = "/tmp/tessera-prefs-crash-XXXXXX";
    return mkdtemp(folder);
}

void Replace(const std::string& folder, const Files& files) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    for (const auto& [name, content] : files) std::ofstream(folder + "/" + name, std::ios::binary) << content;
}

struct Verdict {
    size_t states = 0, readAsOld = 0, readAsNew = 0;
    std::vector<std::string> neither;
};

// Reads each crash state through the store's own start-up, as the next start of the game would.
Verdict ReadEveryCrashState(const FileHistory& history, const std::string& name, const Json& before,
                            const Json& after) {
    Verdict verdict;
    const std::string scratch = MakeFolder();
    std::vector<std::string> warnings;
    engine::Log::sink = [&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warn) warnings.emplace_back(line);
    };
    for (const Files& files : CrashStates(history)) {
        ++verdict.states;
        Replace(scratch, files);
        warnings.clear();
        engine::PlayerPrefs::Open(scratch + "/" + name);
        const Json& read = engine::PlayerPrefs::Entries();
        if (warnings.empty() && read == before) ++verdict.readAsOld;
        else if (warnings.empty() && read == after) ++verdict.readAsNew;
        else {
            std::string shown;
            for (const auto& [file, content] : files) shown += " " + file + "=[" + content.substr(0, 60) + "]";
            verdict.neither.push_back(shown + (warnings.empty() ? "" : " (" + warnings[0] + ")"));
        }
    }
    engine::Log::sink = nullptr;
    engine::PlayerPrefs::Open("");
    fs::remove_all(scratch);
    return verdict;
}

const Json kOld = {{"timeplay", 1}, {"best", 4200}, {"continuedata", std::string(300, '9')}};

TEST(PrefsCrashState, EveryCrashStateOfASaveReadsAsTheOldOrTheNewPreferences) {
    for (const bool firstSave : {true, false}) {
        const std::string folder = MakeFolder();
        const std::string path = folder + "/prefs.json";
        engine::PlayerPrefs::Open(path);
        if (!firstSave)
            for (const auto& [key, value] : kOld.items()) {
                if (value.is_string()) engine::PlayerPrefs::SetString(key, value.get<std::string>());
                else engine::PlayerPrefs::SetInt(key, value.get<int>());
            }
        const Json before = engine::PlayerPrefs::Entries();
        StartRecording(folder);
        engine::PlayerPrefs::SetString("continuedata", std::string(5000, '5'));
        const FileHistory history = StopRecording();
        const Json after = engine::PlayerPrefs::Entries();
        ASSERT_TRUE(engine::PlayerPrefs::persisted());

        const Verdict verdict = ReadEveryCrashState(history, "prefs.json", before, after);
        EXPECT_TRUE(verdict.neither.empty()) << (firstSave ? "first save: " : "") << verdict.neither.size() << " of "
                                             << verdict.states << " states read as neither, e.g." << verdict.neither[0];
        EXPECT_GT(verdict.readAsOld, 0u) << "a crash early in the save keeps the old preferences";
        EXPECT_GT(verdict.readAsNew, 0u) << "a crash after the save keeps the new ones";
        fs::remove_all(folder);
    }
}

// Writers a crash can catch half-way, run through the same check, must be caught by it.
void WriteInPlace(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
    ::fsync(fd);
    ::close(fd);
}

void RenameBeforeSync(const std::string& path, const std::string& text) {
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
    ::close(fd);
    ASSERT_EQ(::rename(temporary.c_str(), path.c_str()), 0);
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
}

TEST(PrefsCrashState, ASaveInPlaceOrRenamedBeforeItsSyncIsCaught) {
    const struct {
        const char* what;
        std::function<void(const std::string&, const std::string&)> save;
    } writers[] = {{"written in place", WriteInPlace}, {"renamed before its fsync", RenameBeforeSync}};
    for (const auto& writer : writers) {
        const std::string folder = MakeFolder();
        const std::string path = folder + "/prefs.json";
        std::ofstream(path) << kOld.dump(2) << "\n";
        Json after = kOld;
        after["continuedata"] = std::string(5000, '5');
        StartRecording(folder);
        writer.save(path, after.dump(2) + "\n");
        const FileHistory history = StopRecording();

        const Verdict verdict = ReadEveryCrashState(history, "prefs.json", kOld, after);
        EXPECT_FALSE(verdict.neither.empty()) << writer.what << ": " << verdict.states << " states, all old or new";
        EXPECT_GT(verdict.readAsNew, 0u) << writer.what << ": the recording saw the save";
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace tessera::testing
