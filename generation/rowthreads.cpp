/*
 * Splits the rows into adjoining ranges, starts one thread for each in the constructor and waits
 * for them in join(), which may be called again.
 */
#include "rowthreads.h"

#include <QtGlobal>

namespace generation {

RowThreads::RowThreads(int count, const std::function<void(int, int)> &work, int rowsPerThread)
{
    if (count <= 0)
        return;
    // 5,000 rows at 2,000 per thread give two threads, for 0 to 2,500 and 2,500 to 5,000; 1,500
    // rows still get one.
    const int threads = qBound(1, count / qMax(rowsPerThread, 1), 4);
    for (int t = 0; t < threads; ++t)
        m_threads.emplace_back(work, int(qint64(count) * t / threads),
                               int(qint64(count) * (t + 1) / threads));
}

void RowThreads::join()
{
    for (std::thread &thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
    m_threads.clear();
}

} // namespace generation
