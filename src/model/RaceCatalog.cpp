// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/RaceCatalog.h"

#include "i18n/Language.h"

namespace game {

// Builds a relative path from the race key and the slot, for example ("alieni", 1) gives
// "Pictures/alieni/1.ico".
std::string RaceCatalog::iconPath(std::string_view raceKey, int slot) {
    return "Pictures/" + std::string(raceKey) + "/" + std::to_string(slot) + ".ico";
}

namespace {

// The picture's race and slot are given apart from the unit's own race. This lets a unit borrow
// another race's picture, as the EXTRA units do: EXTRA2 uses alieni slot 1.
UnitEntry unit(std::string name, int strength, int price, std::string_view iconRace, int iconSlot) {
    return {std::move(name), strength, price, RaceCatalog::iconPath(iconRace, iconSlot)};
}

// The one-description form stores the same text as both descriptions. The copy in second is taken
// before description is moved from, and that order is what keeps the copy intact.
BuildingEntry building(std::string name, std::string description, int price, int territory) {
    std::string second = description;
    return {std::move(name), std::move(description), std::move(second), price, territory};
}

// Used where the two descriptions differ. In the catalog, Alieni's second and third buildings
// differ only in capital letters.
BuildingEntry building(std::string name, std::string description1, std::string description2,
                       int price, int territory) {
    return {std::move(name), std::move(description1), std::move(description2), price, territory};
}

// QT_TRANSLATE_NOOP marks these texts for translation in the "Races" context and yields the text
// itself. Every race uses them for its fourth and fifth buildings.
const char* const kHousing = QT_TRANSLATE_NOOP("Races", "Zvyšuje počet ubyt. míst");
const char* const kSpying = QT_TRANSLATE_NOOP("Races", "Umožní špionáž");

// Each entry gives two names, five units and five buildings, then ten numbers. A unit is a name,
// strength, price and picture; a building is a name, description, price and territory. The ten
// numbers initialise RaceParameters in the order of its declared fields. The last entry, EXTRA, is
// the one Form_Load offers only with the command-line switch.
std::array<RaceEntry, 5> makeCatalog() {
    return {{
        {"Animalite",
         "animalite",
         {{unit(QT_TRANSLATE_NOOP("Races", "Kraka-scorpion"), 15, 30, "animalite", 1),
           unit(QT_TRANSLATE_NOOP("Races", "Sup"), 20, 40, "animalite", 2),
           unit(QT_TRANSLATE_NOOP("Races", "Liška"), 25, 50, "animalite", 3),
           unit(QT_TRANSLATE_NOOP("Races", "Puma"), 35, 70, "animalite", 4),
           unit(QT_TRANSLATE_NOOP("Races", "Medvěd"), 50, 100, "animalite", 5)}},
         {{building(QT_TRANSLATE_NOOP("Races", "Hnízdo"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit supa"), 60, 30),
           building(QT_TRANSLATE_NOOP("Races", "Doupě"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit lišku a pumu"), 120, 40),
           building(QT_TRANSLATE_NOOP("Races", "Brloh"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit medvěda"), 200, 60),
           building(QT_TRANSLATE_NOOP("Races", "Orlí hnízdo"), kSpying, 150, 60),
           building(QT_TRANSLATE_NOOP("Races", "Bionora"), kHousing, 50, 30)}},
         {5, 500, 300, 20, 4, 50, 100, 10, 10, 25}},
        {"Alieni",
         "alieni",
         {{unit(QT_TRANSLATE_NOOP("Races", "Triffovolt"), 10, 30, "alieni", 1),
           unit(QT_TRANSLATE_NOOP("Races", "Catterburn"), 20, 45, "alieni", 2),
           unit(QT_TRANSLATE_NOOP("Races", "Radioton"), 25, 50, "alieni", 3),
           unit(QT_TRANSLATE_NOOP("Races", "Smrtící disk"), 35, 80, "alieni", 4),
           unit(QT_TRANSLATE_NOOP("Races", "Dvojčák"), 30, 60, "alieni", 5)}},
         {{building(QT_TRANSLATE_NOOP("Races", "Firecocon"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit Catterburna"), 60, 30),
           building(QT_TRANSLATE_NOOP("Races", "Nukleolab"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit smrtící disk a radioton"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit Smrtící disk a Radioton"), 120, 40),
           building(QT_TRANSLATE_NOOP("Races", "Mutagen-lab"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit dvojčáka"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit Dvojčáka"), 200, 60),
           building(QT_TRANSLATE_NOOP("Races", "Broučí líheň"), kSpying, 150, 60),
           building(QT_TRANSLATE_NOOP("Races", "Radio-Komora"), kHousing, 50, 30)}},
         {5, 500, 400, 25, 3, 50, 80, 10, 10, 25}},
        {"Spaceni",
         "spaceni",
         {{unit(QT_TRANSLATE_NOOP("Races", "Mechanický škorpion"), 15, 30, "spaceni", 1),
           unit(QT_TRANSLATE_NOOP("Races", "Létající oko"), 20, 40, "spaceni", 2),
           unit(QT_TRANSLATE_NOOP("Races", "Minigun-mech"), 30, 60, "spaceni", 3),
           unit(QT_TRANSLATE_NOOP("Races", "Raketomet-mech"), 35, 70, "spaceni", 4),
           unit(QT_TRANSLATE_NOOP("Races", "Naváděč útoku"), 40, 80, "spaceni", 5)}},
         {{building(QT_TRANSLATE_NOOP("Races", "Optolab"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit Létající oko"), 60, 30),
           building(QT_TRANSLATE_NOOP("Races", "Výrobna mechů"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit Raket. m. Minig. m."), 120, 40),
           building(QT_TRANSLATE_NOOP("Races", "Vesmírná stanice"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit Naváděč útoku"), 100, 100),
           building(QT_TRANSLATE_NOOP("Races", "Satelit"), kSpying, 150, 60),
           building(QT_TRANSLATE_NOOP("Races", "Energy-Cube"), kHousing, 60, 35)}},
         {5, 500, 150, 10, 8, 50, 120, 15, 15, 25}},
        {"Insecti",
         "insecti",
         {{unit(QT_TRANSLATE_NOOP("Races", "Vážko-sršeň"), 15, 20, "insecti", 1),
           unit(QT_TRANSLATE_NOOP("Races", "Mravenec"), 10, 15, "insecti", 2),
           unit(QT_TRANSLATE_NOOP("Races", "Mravkolev"), 20, 30, "insecti", 3),
           unit(QT_TRANSLATE_NOOP("Races", "Roháč"), 25, 35, "insecti", 4),
           unit(QT_TRANSLATE_NOOP("Races", "Hornet"), 30, 45, "insecti", 5)}},
         {{building(QT_TRANSLATE_NOOP("Races", "AntHiltonHill"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit Mravence"), 100, 40),
           building(QT_TRANSLATE_NOOP("Races", "Underground-pipe"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit Roháče a Mravkolva"), 120, 45),
           building(QT_TRANSLATE_NOOP("Races", "Sršní hnízdo"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit Sršně"), 180, 60),
           building(QT_TRANSLATE_NOOP("Races", "Mosquit icubator"), kSpying, 150, 60),
           building(QT_TRANSLATE_NOOP("Races", "Bio-Hive"), kHousing, 60, 40)}},
         {7, 500, 400, 20, 5, 50, 150, 10, 10, 25}},
        {"EXTRA",
         "EXTRA",
         {{unit(QT_TRANSLATE_NOOP("Races", "EXTRA1"), 50, 1, "animalite", 3),
           unit(QT_TRANSLATE_NOOP("Races", "EXTRA2"), 70, 2, "alieni", 1),
           unit(QT_TRANSLATE_NOOP("Races", "EXTRA3"), 90, 3, "spaceni", 5),
           unit(QT_TRANSLATE_NOOP("Races", "EXTRA4"), 100, 4, "animalite", 4),
           unit(QT_TRANSLATE_NOOP("Races", "EXTRA5"), 150, 1, "alieni", 3)}},
         {{building(QT_TRANSLATE_NOOP("Races", "X"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit EXTRA2"), 1, 1),
           building(QT_TRANSLATE_NOOP("Races", "X"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit EXTRA3 a EXTRA4"), 1, 1),
           building(QT_TRANSLATE_NOOP("Races", "X"),
                    QT_TRANSLATE_NOOP("Races", "Umožní postavit EXTRA5"), 1, 1),
           building(QT_TRANSLATE_NOOP("Races", "X"), kSpying, 1, 1),
           building(QT_TRANSLATE_NOOP("Races", "X"), kHousing, 1, 1)}},
         {0, 1000, 10, 100, 5, 1000, 10, 50, 10, 0}},
    }};
}

}  // namespace

// A function-local static, built by makeCatalog on the first call only, with C++ guaranteeing one
// initialisation. The references and pointers handed out from it stay valid for the rest of the
// run.
const std::array<RaceEntry, 5>& RaceCatalog::entries() {
    static const std::array<RaceEntry, 5> catalog = makeCatalog();
    return catalog;
}

// A linear search that returns the first entry whose key equals the given one. An unknown key, the
// empty one included, gives nullptr.
const RaceEntry* RaceCatalog::find(std::string_view key) {
    for (const RaceEntry& entry : entries())
        if (entry.key == key) return &entry;
    return nullptr;
}

// A negative position, or one at or past the catalog's size, gives an empty key; for example
// keyAt(-1) and keyAt(5) both give "". Any other position gives a copy of that entry's key.
std::string RaceCatalog::keyAt(int position) {
    if (position < 0 || position >= static_cast<int>(entries().size())) return {};
    return entries()[static_cast<std::size_t>(position)].key;
}

}  // namespace game
