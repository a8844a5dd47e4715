#pragma once
// The heap blocks this test program has taken through operator new (plain,
// array, nothrow and aligned), freed or not, since it started. The program
// replaces the global operator new and delete to count them; both go to
// malloc and free, so the sanitizers still see every block.
long long TevCountedNewBlocks();
