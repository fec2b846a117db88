#include "file-splitter/core/CuttingEngine.h"

#include "file-splitter/core/DiskLayout.h"
#include "file-splitter/core/Texts.h"
#include "platform/codes/MsgBoxCodes.h"

#include <algorithm>

namespace trenzo {
namespace {

using namespace platform;

constexpr int kPromptStyle = vbOKCancel | vbExclamation;

wchar_t DriveLetter(const std::wstring& path) {
    if (path.size() < 2 || path[1] != L':') return 0;
    const wchar_t c = path[0];
    return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

}  // namespace

std::wstring TargetRefusal(const SplitJob& job, FileSystem& files) {
    const wchar_t target = DriveLetter(job.targetRoot);
    if (target != 0 && target == DriveLetter(job.sourcePath)) return kSourceOnTarget;
    if (job.clearRoot && files.KindOfDrive(job.targetRoot) != DriveKind::Removable) return kFormatOnlyRemovable;
    return {};
}

SplitOutcome CuttingEngine::Kopierer(const SplitJob& job) {
    auto source = files_.OpenRead(job.sourcePath);
    if (!source) {
        events_.Ask(ReadError(job.sourcePath), vbOKOnly | vbCritical);
        return SplitOutcome::Failed;
    }
    const SplitOutcome outcome = Cut(job, *source);
    source.reset();
    if (outcome == SplitOutcome::Finished) events_.Ask(kFinished, vbOKOnly | vbInformation);
    events_.SetProgress(0);
    return outcome;
}

SplitOutcome CuttingEngine::Cut(const SplitJob& job, InputFile& source) {
    const std::uint64_t length = source.Length();
    const std::wstring restoreTarget = job.targetRoot + kRestoreTargetName;
    int disk = 1;
    std::uint64_t base = 0;
    finished_.clear();
    while (base != length) {
        if (job.clearRoot && ClearRoot(job) == Step::Stop) return SplitOutcome::Cancelled;
        if (disk == 1) {
            if (WriteRestoreProgram(job, length) == Step::Stop) return SplitOutcome::Cancelled;
            if (job.autorun) WriteAutorun(job);
        }
        const std::wstring piecePath = job.targetRoot + PieceName(disk);
        auto piece = PreparePiece(piecePath);
        if (!piece) return SplitOutcome::Cancelled;

        std::uint64_t pieceLength = 0;
        const Blocks blocks = CopyBlocks(source, *piece, base, pieceLength);
        // A piece counts only once it is on the disk whole.
        const bool closed = piece->Close();
        if (blocks == Blocks::ReadError) {
            events_.Ask(ReadError(job.sourcePath), vbOKOnly | vbCritical);
            return SplitOutcome::Failed;
        }
        if (!closed || pieceLength == 0) {
            DeleteAnyway(piecePath);
            if (disk == 1) DeleteAnyway(restoreTarget);
            if (!OkOrStop(kNoSpace)) return SplitOutcome::Cancelled;
            // The first disk is begun again on the disk now in the drive, restore program included.
            if (disk == 1) finished_.clear();
            continue;
        }
        base += pieceLength;
        if (job.clearRoot) {
            if (auto facts = files_.Inspect(piecePath))
                finished_.push_back({PieceName(disk), facts->size, facts->modified});
        }
        if (base == length) break;
        if (!OkOrStop(kNextDisk)) return SplitOutcome::Cancelled;
        ++disk;
    }
    return SplitOutcome::Finished;
}

bool CuttingEngine::HoldsPieceOfThisRun(const SplitJob& job) {
    return std::any_of(finished_.begin(), finished_.end(), [&](const Finished& piece) {
        const auto facts = files_.Inspect(job.targetRoot + piece.name);
        return facts && facts->size == piece.size && facts->modified == piece.written;
    });
}

CuttingEngine::Step CuttingEngine::ClearRoot(const SplitJob& job) {
    for (;;) {
        if (HoldsPieceOfThisRun(job)) {
            if (!OkOrStop(kDiskHoldsPiece)) return Step::Stop;
            continue;
        }
        std::vector<toolbox::FolderEntry> entries;
        bool ok = files_.ListFolder(job.targetRoot, entries);
        for (const auto& entry : entries) {
            if (!ok) break;
            if (entry.folder || entry.name.empty() || entry.name[0] == L'.') continue;
            ok = DeleteAnyway(job.targetRoot + entry.name);
            events_.HandEventsOn();
        }
        if (ok) return Step::Done;
        if (!RetryOrStop(kDiskProblem)) return Step::Stop;
    }
}

CuttingEngine::Step CuttingEngine::WriteRestoreProgram(const SplitJob& job, std::uint64_t length) {
    const std::wstring target = job.targetRoot + kRestoreTargetName;
    const Trailer trailer{length, job.sourceFolder, job.storedName, job.commandName};
    for (;;) {
        if (auto program = files_.ReadWhole(job.restoreSource)) {
            if (WriteWhole(target, *program + TrailerBytes(trailer))) return Step::Done;
        }
        if (!OkOrStop(kRestoreFailed)) return Step::Stop;
    }
}

void CuttingEngine::WriteAutorun(const SplitJob& job) {
    if (!WriteWhole(job.targetRoot + kAutorunName, AutorunBytes()))
        events_.Ask(kAutorunFailed, vbOKOnly | vbExclamation);
}

bool CuttingEngine::WriteWhole(const std::wstring& path, const std::string& bytes) {
    auto file = files_.Create(path);
    if (!file) return false;
    const bool written = file->Write(bytes.data(), bytes.size()) == bytes.size();
    if (file->Close() && written) return true;
    DeleteAnyway(path);  // nothing half written stays behind
    return false;
}

std::unique_ptr<OutputFile> CuttingEngine::PreparePiece(const std::wstring& path) {
    for (;;) {
        if (!files_.Exists(path) || DeleteAnyway(path)) {
            if (auto piece = files_.Create(path)) return piece;
        }
        if (!RetryOrStop(kDiskProblem)) return nullptr;
    }
}

CuttingEngine::Blocks CuttingEngine::CopyBlocks(InputFile& source, OutputFile& piece, std::uint64_t base,
                                                std::uint64_t& pieceLength) {
    const std::uint64_t length = source.Length();
    std::size_t block = kFirstBlock;
    buffer_.resize(kFirstBlock);
    while (base + pieceLength != length) {
        events_.HandEventsOn();
        const std::uint64_t remaining = length - base - pieceLength;
        if (block > remaining) block = static_cast<std::size_t>(remaining);
        if (!source.ReadAt(base + pieceLength, buffer_.data(), block)) return Blocks::ReadError;
        const std::size_t written = piece.Write(buffer_.data(), block);
        pieceLength += written;
        events_.SetProgress(
            static_cast<float>(static_cast<double>(base + pieceLength) / static_cast<double>(length) * 100.0));
        if (written == block) continue;
        // The next pass goes on where the short write stopped, with a smaller block.
        if (block <= kSmallestBlock) return Blocks::DiskFull;
        block /= 2;
    }
    return Blocks::Stored;
}

bool CuttingEngine::DeleteAnyway(const std::wstring& path) {
    files_.SetAttributes(path, 0);  // read-only, hidden and system would keep it
    return files_.Delete(path);
}

bool CuttingEngine::ConfirmCancel() {
    return events_.Ask(kCancelQuestion, vbYesNo | vbQuestion | vbDefaultButton2) == vbYes;
}

bool CuttingEngine::OkOrStop(const std::wstring& prompt) {
    for (;;) {
        if (events_.Ask(prompt, kPromptStyle) == vbOK) return true;
        if (ConfirmCancel()) return false;
    }
}

bool CuttingEngine::RetryOrStop(const std::wstring& prompt) {
    if (events_.Ask(prompt, kPromptStyle) == vbOK) return true;
    return !ConfirmCancel();
}

}  // namespace trenzo
