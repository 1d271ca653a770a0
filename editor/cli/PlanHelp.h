// The plan commands' help texts, for the table of commands.
#pragma once

namespace tavrenol::cli {

inline constexpr const char* kNumberHelp =
    "Usage: tavrenol-cli number INPUT OUTPUT [--first N] [--step N] [--order given|number|name]\n"
    "                           [--group none|record|type] [--group-stride N]\n"
    "                           [--taken shift|swap|stop] [--close-gaps | --clear]\n"
    "                           [--delivery SYSTEM] [--record NAME] [--template FILE] [--allow-loss]\n"
    "                           [--format vdr|dvbv5] [--position POS] [--verbose]\n"
    "\n"
    "Opens INPUT as convert does, gives the services of a delivery system (--delivery) or of\n"
    "one delivery record (--record, by its name) channel numbers, and writes OUTPUT as convert\n"
    "does. Without either, every service of every delivery system is numbered.\n"
    "\n"
    "Services are numbered from --first (1) in steps of --step (1), in tree order (given), by\n"
    "their present numbers (number) or by name. --group numbers each delivery record or each\n"
    "kind of service (TV, radio, data, other, by service type) as a block; --group-stride N\n"
    "starts block k at first + k * N (TV 1, radio 1001). --close-gaps renumbers the numbered\n"
    "services in their order without gaps; --clear removes every number.\n"
    "\n"
    "A number already held by a service outside the ones numbered, in the same delivery\n"
    "system: shift (default) moves that service and those after it up as far as needed, swap\n"
    "gives it the old number of the service taking its own, stop numbers nothing and fails.\n"
    "\n"
    "Prints the editor's summary, the count of services numbered and of numbers changed, and\n"
    "the save's summary. OUTPUT is replaced only by a complete file.\n"
    "\n"
    "Options as for convert, and:\n"
    "  --record NAME     the delivery record (\"Astra 19.2E\"), its name ignoring case\n"
    "  -h, --help        show this help\n";

inline constexpr const char* kOrderHelp =
    "Usage: tavrenol-cli order INPUT REFERENCE OUTPUT [--from N] [--unlisted keep|after|clear]\n"
    "                          [--max-unmatched PERCENT] [--delivery SYSTEM] [--record NAME]\n"
    "                          [--template FILE] [--allow-loss] [--format vdr|dvbv5] [--verbose]\n"
    "\n"
    "Opens INPUT as convert does and gives its services the numbers of REFERENCE: a text list\n"
    "of \"number;name;ONID-TSID-SID\" lines (.txt, UTF-8), another image or workbook (the numbers\n"
    "its services hold), or a channel list (its order; VDR's \":@N\" groups). Entries name\n"
    "services by their ids (original network, transport stream and service id; between\n"
    "services with the same ids, the one on the entry's transponder), else by name within the\n"
    "kind of service, the exact spelling before one differing in case.\n"
    "\n"
    "Prints the matches by ids and by name, the entries no service answers and the services\n"
    "REFERENCE does not name, then the summaries; the unmatched entries are named on standard\n"
    "error. Fails, writing nothing, when more than PERCENT of the entries are unmatched.\n"
    "\n"
    "Options as for number, and:\n"
    "  --from N              number the matched services from N in the reference's order\n"
    "                        instead of taking its numbers\n"
    "  --unlisted WHAT       services REFERENCE does not name: keep their numbers (default),\n"
    "                        number them after the last, or clear them\n"
    "  --max-unmatched PCT   the share of unmatched entries that fails the command (default 100)\n"
    "  -h, --help            show this help\n";

inline constexpr const char* kStatsHelp =
    "Usage: tavrenol-cli stats FILE [--json] [--delivery SYSTEM] [--template FILE] [--verbose]\n"
    "\n"
    "Opens FILE as dump does and counts, per delivery system, delivery record and transponder:\n"
    "transponders, services, TV / radio / data / other by service type, SD / HD / UHD, free and\n"
    "scrambled, numbered and unnumbered, favourites, parental locks, skipped, and the numbers\n"
    "held by more than one service.\n"
    "\n"
    "Options:\n"
    "  --json            one JSON document instead of text\n"
    "  --delivery SYS    only satellite, terrestrial or cable\n"
    "  --template FILE   the data template\n"
    "  --verbose         pass the database library's own diagnostics to standard error\n"
    "  -h, --help        show this help\n";

}  // namespace tavrenol::cli
