/*
 * Works out which jobs are out of date, runs those on a pool of threads and clears away assets
 * that no receipt names any longer. Each job has one receipt in the ledger folder: a fingerprint
 * on the first line, then the paths it made. Jobs are first collected as orders, then the ledger
 * is read, the orders are filled, and the ledger is read again to see which paths have dropped
 * out. The list of orders is shared by the threads, but each thread changes only the orders it has
 * drawn.
 */
#include "bake/shell/Bakery.h"

#include "bake/shell/SourceFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>
#include <thread>

namespace tess {

namespace {

namespace fs = std::filesystem;

/// What a job was last baked from, and the paths it made.
struct Receipt {
    std::string fingerprint;
    std::vector<std::string> paths;
};

// A job with what is needed to judge it, and how it went. The one thread that fills it sets the
// last two fields.
struct Order {
    BakeJob job;
    std::size_t codeHash = 0;
    fs::path receiptFile;
    bool baked = false;
    std::string error;
};

// Only the file name counts, not its folder, so moving the project does not rebake it. The zero
// bytes keep a name apart from the contents beside it. The order of the files matters.
std::size_t hashOf(const std::vector<fs::path>& files) {
    std::string all;
    for (const fs::path& file : files)
        all += file.filename().string() + '\0' + readSource(file) + '\0';
    return std::hash<std::string>{}(all);
}

// A missing receipt gives an empty fingerprint, which matches no computed one, since those hold at
// least one digit.
Receipt readReceipt(const fs::path& file) {
    Receipt receipt;
    std::istringstream lines(fs::exists(file) ? readSource(file) : "");
    std::getline(lines, receipt.fingerprint);
    for (std::string path; std::getline(lines, path);)
        receipt.paths.push_back(path);
    return receipt;
}

class Bakery {
public:
    explicit Bakery(const BakeFolders& folders) : folders_(folders), resources_(folders.root / "content/resources") {}

    void take(const Baker& baker) {
        const fs::path code = folders_.root / "tools/bake";
        // The code of the shell counts for every baker, so a change there bakes everything again.
        const std::size_t codeHash = hashOf(sourcesIn(code / baker.name)) ^ hashOf(sourcesIn(code / "shell"));
        for (BakeJob& job : baker.jobs(folders_.root / "content")) {
            // The job's name may be a path with slashes, so its hash goes into the file name. This
            // must come before the job is moved from.
            const auto receiptName = fmt::format("{}-{:x}", baker.name, std::hash<std::string>{}(job.name));
            orders_.push_back({std::move(job), codeHash, folders_.ledger / receiptName});
        }
    }

    // The order matters: the old paths must be read before the receipts are rewritten, and
    // receipts of vanished jobs must go before the second reading. After a.score becomes b.score,
    // "Sounds/a.wav" is only in the first set and is removed.
    BakeReport run() {
        const std::set<std::string> before = ledgerPaths();
        fillAll();
        dropOldReceipts();
        const std::set<std::string> after = ledgerPaths();
        for (const std::string& path : before)
            if (!after.contains(path) && !isReplaced(path))
                fs::remove(folders_.assets / path);
        return report();
    }

private:
    bool isReplaced(const std::string& path) const { return fs::exists(resources_ / path); }

    /// Replaced paths count, so that taking a replacement away brings the baked file back.
    std::string fingerprint(std::size_t sourceHash, const std::vector<std::string>& paths) const {
        // With one replaced path the text is like "1f3a Sounds/door.wav", without it just "1f3a",
        // so adding or removing a replacement changes it.
        std::string text = fmt::format("{:x}", sourceHash);
        for (const std::string& path : paths)
            if (isReplaced(path))
                text += " " + path;
        return text;
    }

    // Judges by the paths of the last run, since the new ones are known only once the job has run.
    // The "unfinished" receipt keeps those old paths, so a failing job does not lose its earlier
    // assets to the clean-up.
    void fill(Order& order) const {
        const std::size_t sourceHash = hashOf(order.job.inputs) ^ order.codeHash;
        const Receipt last = readReceipt(order.receiptFile);
        const auto exists = [&](const auto& path) { return isReplaced(path) || fs::exists(folders_.assets / path); };
        if (last.fingerprint == fingerprint(sourceHash, last.paths) && std::ranges::all_of(last.paths, exists))
            return;
        // A job that fails half-way must not pass for up to date when its source is put back as it was.
        writeReceipt(order, {"unfinished", last.paths});
        BakeOutput output(folders_.assets, resources_);
        order.job.run(output);
        writeReceipt(order, {fingerprint(sourceHash, output.paths()), output.paths()});
        order.baked = true;
    }

    // One path to a line, as readReceipt expects.
    static void writeReceipt(const Order& order, const Receipt& receipt) {
        writeWithFolders(order.receiptFile, fmt::format("{}\n{}", receipt.fingerprint, fmt::join(receipt.paths, "\n")));
    }

    // Threads draw the next index from a shared counter, so a long job holds up one thread only.
    // Errors are caught here because an exception that leaves a thread ends the program. The
    // workers are declared last and so are joined before the counter and the lambda go.
    void fillAll() {
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (std::size_t i = next++; i < orders_.size(); i = next++) {
                try {
                    fill(orders_[i]);
                } catch (const std::exception& error) {
                    orders_[i].error = error.what();
                }
            }
        };
        // The number of cores is given as 0 when it is unknown.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers)
            worker = std::jthread(work);
    }

    // Whatever else lies in the ledger folder is removed too, so it must hold nothing but
    // receipts.
    void dropOldReceipts() const {
        for (const fs::path& file : sourcesIn(folders_.ledger))
            if (std::ranges::find(orders_, file, &Order::receiptFile) == orders_.end())
                fs::remove(file);
    }

    std::set<std::string> ledgerPaths() const {
        std::set<std::string> paths;
        for (const fs::path& file : sourcesIn(folders_.ledger))
            for (std::string& path : readReceipt(file).paths)
                paths.insert(std::move(path));
        return paths;
    }

    BakeReport report() const {
        BakeReport report;
        for (const Order& order : orders_) {
            if (order.error.empty())
                ++(order.baked ? report.baked : report.upToDate);
            else
                report.errors.push_back(fmt::format("{} (baking {})", order.error, order.job.name));
        }
        return report;
    }

    BakeFolders folders_;
    fs::path resources_;
    std::vector<Order> orders_;
};

} // namespace

// All bakers must be taken before the run, because the receipts and assets of a baker left out
// count as abandoned.
BakeReport bake(std::span<const Baker> bakers, const BakeFolders& folders) {
    Bakery bakery(folders);
    for (const Baker& baker : bakers)
        bakery.take(baker);
    return bakery.run();
}

} // namespace tess
