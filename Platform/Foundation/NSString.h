#pragma once

#include <string>

enum NSComparisonResult
{
    NSOrderedAscending = -1,
    NSOrderedSame = 0,
    NSOrderedDescending = 1,
};

// compare:options: with NSNumericSearch: runs of digits compare by value ("10.0" after "9.1").
NSComparisonResult NSStringCompareNumeric(const std::string& a, const std::string& b);

// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);
