// Entry point of both programs; BREEZORA_BASIC_BUILD forces the capability flags off.
int main() { return 0; }
