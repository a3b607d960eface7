// The catalogue of trade goods.
#pragma once

#include <memory>

#include "host/List.h"
#include "host/String.h"

// One trade good; in the catalogue built by p_InitialiseStockmarket only the last two items are
// Hidden or carry a Special text.
class c_StockmarketItemClass {
public:
    static std::shared_ptr<c_StockmarketItemClass> m_new() { return std::make_shared<c_StockmarketItemClass>(); }

    String Name;
    float BasePrice = 0.0f;
    String Size;
    bool Illegal = false;
    String Special;
    bool Hidden = false;
};

class c_StockMarketClass {
public:
    static std::shared_ptr<c_StockMarketClass> m_new() { return std::make_shared<c_StockMarketClass>(); }

    // Holds the items in the order p_AddItem appended them.
    List<c_StockmarketItemClass> ItemList;

    int p_AddItem(const String& Name, float BasePrice, const String& Size, bool Illegal, const String& Special,
                  bool Hidden);
    void p_InitialiseStockmarket();
};

// Null until assigned, as any namespace-scope shared_ptr starts.
extern std::shared_ptr<c_StockMarketClass> bb_Zenthar_Stockmarket_StockMarket;
