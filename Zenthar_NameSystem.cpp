/*
 * Holds the first-name and surname tables for pilot names and makes random pilot names and ship
 * IDs. InitNameTables must run before GenerateNPCName, which indexes both tables by their lengths.
 * Names are drawn with Rnd, while ship IDs use the framework's random generator, so the two come
 * from different random sources.
 */
#include "Zenthar_NameSystem.h"

#include "framework/framework.h"
#include "host/Runtime.h"

Array<String> bb_Zenthar_NameSystem_NPCFirst;
Array<String> bb_Zenthar_NameSystem_NPCLast;

// Replaces both tables outright, so calling it again resets them instead of appending. It must run
// before any name is generated, because empty tables would give no entry to index.
void bb_Zenthar_NameSystem_InitNameTables() {
    // "Jake", "Adrian" and "Erwin" stand twice on purpose: they come up twice as often.
    bb_Zenthar_NameSystem_NPCFirst = Array<String>{
        "Joe",     "Sam",     "Rue",     "Ed",      "Mike",    "Pat",     "Jen",       "John",    "Paul",
        "Rob",     "Antony",  "Frank",   "Fran",    "Angela",  "Bill",    "Bonnie",    "Jim",     "Rick",
        "Smudge",  "Opal",    "Sei",     "Ami",     "Amy",     "Martin",  "Jo",        "Will",    "Gav",
        "Gavin",   "Max",     "Jamie",   "Ricky",   "Mira",    "Claudia", "Laura",     "May",     "Jake",
        "Natsuni", "Wayne",   "Mark",    "Jes",     "Kevin",   "Pauline", "Lisa",      "Dave",    "Adrian",
        "Si",      "Simon",   "Steve",   "Stephen", "Carl",    "Herbert", "Erol",      "Lara",    "Winston",
        "Adolf",   "Erwin",   "Edwin",   "Edward",  "Pandora", "Bob",     "Buzz",      "Ksenia",  "Linda",
        "James",   "Sid",     "Peter",   "Larry",   "Tobias",  "Kate",    "Chris",     "Nick",    "Ross",
        "Matt",    "Jeff",    "Seikai",  "Kurt",    "Marylin", "Bruce",   "Sylvester", "Arnold",  "Francis",
        "Helen",   "Sarah",   "Harry",   "Clint",   "Micheal", "Robert",  "David",     "Marge",   "Luke",
        "Tom",     "Geoff",   "George",  "Adrian",  "Alan",    "Brian",   "Billie",    "Collin",  "Charles",
        "Dwight",  "Erwin",   "Gary",    "Ian",     "Jake",    "Dale",    "Ollie",     "Phil",    "Quentin",
        "Trevor",  "Victor",  "Tony",
    };
    // Surnames are drawn independently of first names, so any pair can occur.
    bb_Zenthar_NameSystem_NPCLast = Array<String>{
        "O'Hara",    "O'Connell", "Marrish",  "Franks",     "Wells",     "Croft",    "Torell",   "Garrett",
        "Saint",     "Nicklin",   "Mayor",    "Smith",      "King",      "Brown",    "Patten",   "Lindsey",
        "Butler",    "Shepperd",  "Shultz",   "Dillinger",  "Goodwin",   "Russell",  "Little",   "Walken",
        "Walker",    "Jones",     "McDonell", "Newton",     "Clyde",     "Carpenter", "Hancock", "James",
        "Mullins",   "Aldrin",    "Cole",     "Thompson",   "Farrel",    "Rock",     "Simms",    "Windsor",
        "Twice",     "Nicols",    "Ranger",   "Ellis",      "Blair",     "Kyle",     "Thornton", "Wood",
        "Andrews",   "Moss",      "Marbo",    "Miles",      "Dan",       "Rico",     "Dredd",    "Benson",
        "Collins",   "Lawrence",  "Twain",    "Sheridan",   "Sinclair",  "Firlan",   "Christian", "Doyle",
        "Dolby",     "Metcalfe",  "O'Brien",  "O'Sullivan", "Kipling",   "Wilson",   "Reid",     "Randell",
        "Rowan",     "White",     "Bell",     "Dickinson",  "Brayben",   "Bien",     "Massey",   "Bodkin",
        "Hall",      "Ripley",    "Drake",    "Burke",      "Hudson",    "Vequess",  "Ferro",    "Apone",
        "Gorman",    "Hicks",     "Weizbasky", "Arris",     "Miner",     "Minter",   "Ash",      "Detriech",
        "Crowe",     "Weaver",    "Harper",   "Butcher",    "Maclain",
    };
}

// Two capital letters, a hyphen and three digits, drawn left to right. For draws 2, 25, 0, 4 and
// 9, the ID is "CZ-049".
String bb_Zenthar_NameSystem_GenerateShipID() {
    c_RNDGenerator& gen = *bb_framework_Framework->Random;
    // Adding the drawn value to the code of 'A' keeps each letter within the 26 capitals, as long
    // as the generator stays below its bound.
    String id = String::FromChar(65 + gen.p_Generate(26));
    id += String::FromChar(65 + gen.p_Generate(26));
    id += "-";
    // Digits are made the same way from the code of '0' with a bound of 10.
    for (int digit = 0; digit < 3; ++digit) id += String::FromChar(48 + gen.p_Generate(10));
    return id;
}

String bb_Zenthar_NameSystem_GenerateNPCName() {
    // The first name is drawn before the surname. Rnd() < 1 times these
    // lengths never rounds up to the length in single precision.
    const Array<String>& first = bb_Zenthar_NameSystem_NPCFirst;
    const Array<String>& last = bb_Zenthar_NameSystem_NPCLast;
    // Each table is indexed by a uniform draw over its length. Every entry, duplicates included,
    // has the same weight, so a name listed twice comes up twice as often.
    String name = first[FloatToInt(Rnd(static_cast<float>(first.Length())))] + " ";
    name += last[FloatToInt(Rnd(static_cast<float>(last.Length())))];
    return name;
}
