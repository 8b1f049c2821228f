// The catalog of this language: its sections merged in a fixed order (no key in two sections).
import general from './general';

const catalog: Record<string, string> = { ...general };

export default catalog;
