#pragma once
// The short error codes of a component, as the STATUS field and the result
// tables show them: "T<  P<  DP<" and so on, from the error words ERR and
// ERR_REFRIG that the calculation writes into the component structure.

class BVStruct;

// The codes of the structure's error bits, separated by two blanks, or the
// default text when no bit is set. The text is valid until the next call.
const char* compErrorCodes(BVStruct* s, const char* defaultText);
