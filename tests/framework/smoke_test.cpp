#include <gtest/gtest.h>

#include <tcl.h>

// The framework's hash table stands on Tcl's; check that it links and works.
TEST(TclHash, StringKeysRoundTrip)
{
    Tcl_HashTable table;
    Tcl_InitHashTable(&table, TCL_STRING_KEYS);
    int isNew = 0;
    Tcl_HashEntry* e = Tcl_CreateHashEntry(&table, "GLOBVAR", &isNew);
    ASSERT_TRUE(isNew);
    Tcl_SetHashValue(e, reinterpret_cast<ClientData>(42));
    Tcl_HashEntry* f = Tcl_FindHashEntry(&table, "GLOBVAR");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(reinterpret_cast<intptr_t>(Tcl_GetHashValue(f)), 42);
    EXPECT_EQ(Tcl_FindHashEntry(&table, "SINGLEVAR"), nullptr);
    Tcl_DeleteHashTable(&table);
}
