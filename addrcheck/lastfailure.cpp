// Why the calling thread's last export call got no usable answer.

#include "adrilo.h"
#include "narrowtext.h"
#include "networkworker.h"

#include <QByteArray>

using namespace adrilo;

extern "C" {

ADRILO_API const char *Get_LastFailure(void)
{
    // Per thread: another thread's calls never change what this one reads.
    thread_local QByteArray text;
    text = NarrowText::fromWide(NetworkWorker::lastFailure());
    return text.constData();
}

} // extern "C"
