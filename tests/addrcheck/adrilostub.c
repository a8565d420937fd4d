/* A library with five of the six exports the main program binds: Get_HJJUSOOS is missing. */
#include "addrcheck/adrilo.h"

ADRILO_API const char *Get_POSTJUSOO(const char *a, const char *b, const char *c)
{
    return "";
}
ADRILO_API const char *Get_CJJUSOO(const char *a, const char *b, const char *c, const char *d)
{
    return "";
}
ADRILO_API const char *Get_DLJUSOO(const char *a, const char *b, const char *c)
{
    return "";
}
ADRILO_API const char *Get_NewHDJUSOO(const char *a, const char *b, const char *c, const char *d)
{
    return "";
}
ADRILO_API const char *Get_NewHDJUSOOS(const char *a, const char *b, const char *c, const AdriloStringList *d,
                                       const AdriloStringList *e)
{
    return "";
}
