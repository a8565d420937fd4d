/* A plain C program without Qt: calls exports through the library's C header and prints one
 * line per call, so a test can check the answers and that the program ends cleanly. */
#include "addrcheck/adrilo.h"

#include <stdio.h>

static void show(const char *name, const char *result)
{
    printf("%s %s\n", name, result ? result : "(null)");
}

int main(void)
{
    const char *keys[] = {"k1", "k2"};
    const char *addresses[] = {"a1", "a2"};
    const AdriloStringList keyList = {2, keys};
    const AdriloStringList addressList = {2, addresses};

    const char *postal = Get_POSTJUSOO("KEY", "03000", "addr");
    show("Get_POSTJUSOO", postal);
    show("Get_DLJUSOO", Get_DLJUSOO("user", NULL, "addr"));
    show("Get_CJJUSOO", Get_CJJUSOO("1", "a", "b", "9"));
    show("Get_NewHDJUSOOS", Get_NewHDJUSOOS("ID", NULL, "NET", &keyList, &addressList));
    show("Get_HJJUSOOS", Get_HJJUSOOS("ID", "KEY", "H", &keyList, &addressList));
    return 0;
}
