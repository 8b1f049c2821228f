// The node's name of the generic application's one kit action.
export const UPDATE_SCRIPT_ACTION = 'update-action-script';
