/* Adrilo: the address-check library, for C and C++ callers.
 *
 * Every export sends one query to one outside address service and answers with one NUL-terminated
 * text of "|"-separated fields ("result records"). Texts in and out are narrow text in code page
 * CP949. A null text parameter counts as empty text. A value that cannot be read as CP949 makes the
 * export answer its failure record without sending anything.
 *
 * String lists are given as AdriloStringList (count and items); the lists of one call are parallel
 * (entry i of each belongs to address i), the address list decides the count, an entry missing from
 * a shorter list counts as empty text. A null list is an empty list. The library only reads them.
 *
 * The returned text belongs to the library. It stays valid until the next call of an export of the
 * same group, or until the library is unloaded; copy it at once:
 *   group 1: Get_POSTJUSOO, Get_POSTJUSOOS, Get_DLJUSOO
 *   group 2: Get_CJJUSOO
 *   group 3: all the other exports
 * Get_CJJUSOO answers empty text on failure and then leaves its previous text valid.
 * Get_POSTJUSOO and Get_POSTJUSOOS answer NULL when the postal service's answer is not well-formed
 * XML or is an error answer without a message: the call failed as a whole and has no record.
 *
 * Calls block until the last answer has arrived or the request has failed; each request is bounded
 * by the time-out of the library's settings. Calls of one group are serialised.
 *
 * Settings (service addresses, time-out, built-in ids and credentials) are read at every call from the
 * ini file named by the environment variable ADRILO_CONFIG, or else from "adrilo.ini" in the folder of
 * the library file.
 *
 * A service that could not be reached (refused, no such host, dropped connection), did not answer
 * in time or answered with an HTTP error status fails inside the records as the families say;
 * Get_LastFailure then tells why, for callers that must not report it as an address error.
 *
 * The library runs its network work on a thread of its own. A Qt program must create its
 * QCoreApplication before the first call; without one (a plain C program) the library runs one of
 * its own on that thread.
 */
#ifndef ADRILO_H
#define ADRILO_H

#if defined(_WIN32)
#if defined(ADRILO_BUILD)
#define ADRILO_API __declspec(dllexport)
#else
#define ADRILO_API __declspec(dllimport)
#endif
#else
#define ADRILO_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct AdriloStringList
{
    int count;
    const char *const *items;
} AdriloStringList;

/* Postal delivery area: postal API key, zip code, address. One 12-field record or NULL. */
ADRILO_API const char *Get_POSTJUSOO(const char *apiKey, const char *zipCode, const char *address);
/* The same for a list, one request per address: API key, keys, addresses. 8-field records or NULL. */
ADRILO_API const char *Get_POSTJUSOOS(const char *apiKey, const AdriloStringList *keys,
                                      const AdriloStringList *addresses);
/* Courier EDI area code: EDI user id, EDI password, address. One 12-field record. */
ADRILO_API const char *Get_DLJUSOO(const char *userId, const char *password, const char *address);
/* Courier address service: customer number, sender address, receiver address, box type "1" to "7".
 * One 25-field record without end mark, or empty text. */
ADRILO_API const char *Get_CJJUSOO(const char *customerNumber, const char *senderAddress,
                                   const char *receiverAddress, const char *boxType);
/* Courier gateway address list: id, ignored, network, address. 16-field records or "DONOT|...|". */
ADRILO_API const char *Get_NewHDJUSOO(const char *id, const char *ignored, const char *network,
                                      const char *address);
ADRILO_API const char *Get_NewHDJUSOOS(const char *id, const char *ignored, const char *network,
                                       const AdriloStringList *addressKeys,
                                       const AdriloStringList *addresses);
/* Relay address list: 17-field records or "DONOT|...|". */
ADRILO_API const char *Get_New2HDJUSOO(const char *id, const char *ignored, const char *network,
                                       const char *address, const char *jobCustomerCode,
                                       const char *waybillNumber, const char *pickupAddress);
ADRILO_API const char *Get_New2HDJUSOOS(const char *id, const char *ignored, const char *network,
                                        const char *jobCustomerCode, const char *pickupAddress,
                                        const AdriloStringList *addressKeys,
                                        const AdriloStringList *addresses,
                                        const AdriloStringList *waybillNumbers);
/* Address refinement: id, service key, kind, address(es). 12-field records or "DONOT|...|". */
ADRILO_API const char *Get_GTXJUSOO(const char *id, const char *serviceKey, const char *kind,
                                    const char *address);
ADRILO_API const char *Get_GTXJUSOOS(const char *id, const char *serviceKey, const char *kind,
                                     const AdriloStringList *addressKeys, const AdriloStringList *addresses);
ADRILO_API const char *Get_HJJUSOOS(const char *id, const char *serviceKey, const char *kind,
                                    const AdriloStringList *addressKeys, const AdriloStringList *addresses);
/* Waybill relay: 19-field record (single) or 20-field records (lists), or "DONOT|...|". */
ADRILO_API const char *Get_New_HJJUSOO(const char *customerNumber, const char *senderZip,
                                       const char *receiverZip, const char *address);
ADRILO_API const char *Get_New_HJJUSOOS(const char *customerNumber, const char *senderZip,
                                        const AdriloStringList *receiverZips,
                                        const AdriloStringList *messageKeys,
                                        const AdriloStringList *addresses);
ADRILO_API const char *Get_New_HJJUSOOS_TEST(const char *customerNumber, const char *senderZip,
                                             const AdriloStringList *receiverZips,
                                             const AdriloStringList *messageKeys,
                                             const AdriloStringList *addresses);

/* Why the calling thread's last call of another export got no usable answer from its service: the
 * cause of its first failed request, Korean narrow text ("연결 거부", "30초 안에 응답 없음",
 * "HTTP 500 응답"); empty text when every request of that call was answered, or when it sent none.
 * Valid until the calling thread's next call of any export. */
ADRILO_API const char *Get_LastFailure(void);

/* Types of the exports, for binding them by name. */
typedef const char *(*Get_POSTJUSOO_fn)(const char *, const char *, const char *);
typedef const char *(*Get_DLJUSOO_fn)(const char *, const char *, const char *);
typedef const char *(*Get_CJJUSOO_fn)(const char *, const char *, const char *, const char *);
typedef const char *(*Get_NewHDJUSOO_fn)(const char *, const char *, const char *, const char *);
typedef const char *(*Get_NewHDJUSOOS_fn)(const char *, const char *, const char *, const AdriloStringList *,
                                          const AdriloStringList *);
typedef const char *(*Get_HJJUSOOS_fn)(const char *, const char *, const char *, const AdriloStringList *,
                                       const AdriloStringList *);
typedef const char *(*Get_LastFailure_fn)(void);

#ifdef __cplusplus
}
#endif

#endif /* ADRILO_H */
