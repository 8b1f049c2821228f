// Every test starts with the whole English catalog, as the signed-in console has it.
import { loadCompleteEnglish } from '../core/i18n/catalogLoader';

await loadCompleteEnglish();
