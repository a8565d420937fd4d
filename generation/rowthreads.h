#pragma once

#include <functional>
#include <thread>
#include <vector>

namespace generation {

// Text work over the rows 0..count-1 of a large file, split between up to four
// other threads while the calling thread goes on (the one database connection
// stays with it). Each thread takes its own range of rows: work(from, to) must
// touch nothing but those rows and data no thread writes.
//
//   RowThreads workers(rows.count(), [&](int from, int to) { ... });
//   ... // the database work of this thread
//   workers.join();
class RowThreads
{
public:
    RowThreads(int count, const std::function<void(int from, int to)> &work, int rowsPerThread = 2'000);
    ~RowThreads() { join(); }
    RowThreads(const RowThreads &) = delete;
    RowThreads &operator=(const RowThreads &) = delete;

    void join();

private:
    std::vector<std::thread> m_threads;
};

} // namespace generation
