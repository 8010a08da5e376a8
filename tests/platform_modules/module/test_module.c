/* Loaded from bytes by the module tests. */
int Rez2TestAnswer(void) { return 42; }
int Counter;
int Bump(void) { return ++Counter; }
