/*
 * Builds the catalogue of trade goods in ItemList: p_InitialiseStockmarket empties the list,
 * appends the 29 rows of its fixed table through p_AddItem in table order, then appends two hidden
 * entries. List position follows the table, so a row inserted mid-table moves every later item one
 * place on.
 */
#include "Zenthar_Stockmarket.h"

std::shared_ptr<c_StockMarketClass> bb_Zenthar_Stockmarket_StockMarket;

// Appends one new item with no check for an existing name, so a repeated call adds a duplicate;
// always returns 0.
int c_StockMarketClass::p_AddItem(const String& Name, float BasePrice, const String& Size, bool Illegal,
                                  const String& Special, bool Hidden) {
    auto item = c_StockmarketItemClass::m_new();
    item->Name = Name;
    item->BasePrice = BasePrice;
    item->Size = Size;
    item->Illegal = Illegal;
    item->Special = Special;
    item->Hidden = Hidden;
    ItemList.AddLast(item);
    return 0;
}

void c_StockMarketClass::p_InitialiseStockmarket() {
    struct Row {
        const char* name;
        float price;
        const char* size;
        bool illegal;
    };
    // Prices are taken as written, including the negative ones of Rubbish and Hazardous waste.
    static const Row kCatalogue[] = {
        {"Oxygen", 8.0f, "t", false},
        {"Grain", 5.0f, "t", false},
        {"Fruit and veg", 4.0f, "t", false},
        {"Organic meat", 12.0f, "t", false},
        {"Synthetic meat", 8.0f, "t", false},
        {"Liquor and wines", 24.0f, "t", false},
        {"Medical supplies", 80.0f, "t", false},
        {"fertilizer", 5.0f, "t", false},
        {"Furs", 60.0f, "t", false},
        {"Livestock", 10.0f, "t", false},
        {"Luxuries", 100.0f, "t", false},
        {"Plastics", 25.0f, "t", false},
        {"Alloys", 35.0f, "t", false},
        {"Farm machinery", 50.0f, "t", false},
        {"Industrial machinery", 60.0f, "t", false},
        {"Firearms", 90.0f, "t", true},
        {"Battle droids", 50.0f, "t", true},
        {"Slaves", 12.0f, "t", true},
        {"Narcotics", 150.0f, "t", true},
        {"Energy", 8.0f, "t", false},
        {"Gemstones", 20.0f, "g", false},
        {"Precious metals", 50.0f, "g", false},
        {"Rubbish", -5.0f, "t", false},
        {"Hazardous waste", -20.0f, "t", false},
        {"Explosives", 30.0f, "t", true},
        {"Battle weapons", 40.0f, "t", true},
        {"Ore and minerals", 8.0f, "t", false},
        {"Antiques", 80.0f, "t", false},
        {"Alien artifacts", 75.0f, "t", true},
    };
    // Cleared first so a second call rebuilds the 31 items instead of doubling them.
    ItemList.Clear();
    for (const Row& row : kCatalogue) p_AddItem(row.name, row.price, row.size, row.illegal, "", false);
    // Two hidden entries for special goods.
    p_AddItem("CBA1", 0.0f, "g", false, "CBA1", true);
    // Both hidden entries have base price 0 and a Special equal to their name.
    p_AddItem("CBA2", 0.0f, "g", false, "CBA2", true);
}
