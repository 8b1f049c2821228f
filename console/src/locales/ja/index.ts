// The catalog of this language: its sections merged in a fixed order (no key in two sections).
import general from './general';
import server from './server';

const catalog: Record<string, string> = { ...general, ...server };

export default catalog;
