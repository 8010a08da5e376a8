/* A code module carried in a bundle: the class "GameEntry" with the method "Run". */
const char GameEntry[] = "GameEntry";
int GameEntry_Run(void) { return 7; }
