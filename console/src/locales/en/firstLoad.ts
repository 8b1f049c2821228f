// The English texts of the pages before sign-in (sign-in, sign-out, their failures and the loading
// notices), part of the first script. The whole catalog (index.ts) follows with the signed-in frame.
import general from './general';
import loading from './loading';

const firstLoad: Record<string, string> = { ...general, ...loading };

export default firstLoad;
