// The catalogue of trade goods: every row in order with all its fields,
// rebuilding without duplicates, and items added afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "Zenthar.h"
#include "Zenthar_Stockmarket.h"
#include "support.h"

namespace {

// One expected catalogue row, holding Name, BasePrice, Size, Illegal, Special and Hidden.
struct Goods {
    const char* name;
    float price;
    const char* size;
    bool illegal;
    const char* special;
    bool hidden;
};

// The 31 rows that p_InitialiseStockmarket must produce, in order. Two rows carry negative prices,
// and the last two are hidden and have Special equal to their name.
const Goods kCatalogue[] = {
    {"Oxygen", 8.0f, "t", false, "", false},
    {"Grain", 5.0f, "t", false, "", false},
    {"Fruit and veg", 4.0f, "t", false, "", false},
    {"Organic meat", 12.0f, "t", false, "", false},
    {"Synthetic meat", 8.0f, "t", false, "", false},
    {"Liquor and wines", 24.0f, "t", false, "", false},
    {"Medical supplies", 80.0f, "t", false, "", false},
    {"fertilizer", 5.0f, "t", false, "", false},
    {"Furs", 60.0f, "t", false, "", false},
    {"Livestock", 10.0f, "t", false, "", false},
    {"Luxuries", 100.0f, "t", false, "", false},
    {"Plastics", 25.0f, "t", false, "", false},
    {"Alloys", 35.0f, "t", false, "", false},
    {"Farm machinery", 50.0f, "t", false, "", false},
    {"Industrial machinery", 60.0f, "t", false, "", false},
    {"Firearms", 90.0f, "t", true, "", false},
    {"Battle droids", 50.0f, "t", true, "", false},
    {"Slaves", 12.0f, "t", true, "", false},
    {"Narcotics", 150.0f, "t", true, "", false},
    {"Energy", 8.0f, "t", false, "", false},
    {"Gemstones", 20.0f, "g", false, "", false},
    {"Precious metals", 50.0f, "g", false, "", false},
    {"Rubbish", -5.0f, "t", false, "", false},
    {"Hazardous waste", -20.0f, "t", false, "", false},
    {"Explosives", 30.0f, "t", true, "", false},
    {"Battle weapons", 40.0f, "t", true, "", false},
    {"Ore and minerals", 8.0f, "t", false, "", false},
    {"Antiques", 80.0f, "t", false, "", false},
    {"Alien artifacts", 75.0f, "t", true, "", false},
    {"CBA1", 0.0f, "g", false, "CBA1", true},
    {"CBA2", 0.0f, "g", false, "CBA2", true},
};

class StockMarket : public testing::Test {
protected:
    // Each test starts from a freshly initialised global market, whose item list is empty until
    // p_InitialiseStockmarket runs.
    void SetUp() override { bbInit(); }

    // Every test works on the one global market object behind this pointer.
    static c_StockMarketClass& Market() { return *bb_Zenthar_Stockmarket_StockMarket; }

    // Copies the item list into a vector so rows can be compared by position.
    static std::vector<std::shared_ptr<c_StockmarketItemClass>> Items() {
        std::vector<std::shared_ptr<c_StockmarketItemClass>> items;
        for (const auto& item : Market().ItemList) items.push_back(item);
        return items;
    }

    static void ExpectCatalogue() {
        const auto items = Items();
        // An ASSERT inside a void helper returns from the helper only. A size mismatch therefore
        // stops the row loop before it indexes past either list, while the calling test still
        // counts as failed.
        ASSERT_EQ(items.size(), std::size(kCatalogue));
        for (size_t i = 0; i < items.size(); ++i) {
            const Goods& want = kCatalogue[i];
            const c_StockmarketItemClass& got = *items[i];
            // The trace names the 1-based row and the expected good, so a failure points at one
            // catalogue entry.
            SCOPED_TRACE(testing::Message() << "row " << i + 1 << " " << want.name);
            EXPECT_EQ(got.Name, want.name);
            EXPECT_EQ(got.BasePrice, want.price);
            EXPECT_EQ(got.Size, want.size);
            EXPECT_EQ(got.Illegal, want.illegal);
            EXPECT_EQ(got.Special, want.special);
            EXPECT_EQ(got.Hidden, want.hidden);
        }
    }
};

TEST_F(StockMarket, EmptyAtStartThenTheCatalogueInOrder) {
    EXPECT_TRUE(Market().ItemList.IsEmpty());
    // A single initialisation fills the empty list with the catalogue and nothing else.
    Market().p_InitialiseStockmarket();
    ExpectCatalogue();
}

TEST_F(StockMarket, LoadingAgainRebuildsTheSameRowsAndAddedItemsGoLast) {
    Market().p_InitialiseStockmarket();
    // p_AddItem returns 0 and appends after the 31 catalogue rows, giving 32, so the new item is
    // the last element.
    EXPECT_EQ(Market().p_AddItem("Water", 2.5f, "t", false, "", false), 0);
    ASSERT_EQ(Market().ItemList.Count(), 32);
    const c_StockmarketItemClass& added = *Market().ItemList.Last();
    EXPECT_EQ(added.Name, "Water");
    EXPECT_EQ(added.BasePrice, 2.5f);

    // Duplicates are not refused.
    Market().p_AddItem("Water", 2.5f, "t", false, "", false);
    // A second identical add is accepted as another row, giving 33.
    EXPECT_EQ(Market().ItemList.Count(), 33);

    // Re-initialising discards both added rows and yields the same 31 rows, not 31 more after the
    // existing 33.
    Market().p_InitialiseStockmarket();
    ExpectCatalogue();
}

}  // namespace
