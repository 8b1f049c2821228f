// The console's REST client: one typed function per call, over the shared request layer.
export * from './authRequests';
export * from './clusterRequests';
export * from './resourceRequests';
export * from './templateRequests';
export * from './errors';
export { abortAllRequests, resetCancellation } from './cancellation';
export { forgetStatusAnswers } from './status/statusChannel';
export { installSessionHooks } from './session';
export { encodeTag } from './query';
export type * from './types';
