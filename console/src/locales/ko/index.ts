// The catalog of this language: its sections merged in a fixed order (no key in two sections).
import general from './general';
import operations from './operations';
import server from './server';
import tree from './tree';

const catalog: Record<string, string> = { ...general, ...server, ...operations, ...tree };

export default catalog;
