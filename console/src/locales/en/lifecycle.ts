// English texts of unextend, delete resource and the dependency dialogs.
const lifecycle: Record<string, string> = {
  // Unextend
  UnextendButton: 'Unextend',
  UnextendSelectInfo: 'Select the server and the resource hierarchy to unextend from it. The hierarchy stays on the other servers.',
  UnextendSelectError: 'There is no resource hierarchy on {server} that can be unextended.',
  UnextendConfirmInfo: 'The following resource hierarchy will be unextended from the server. Do you want to continue?',
  UnextendInProgressInfo: 'Unextending the resource hierarchy. Please wait.',
  UnextendSuccessInfo: '{resource} was unextended from {server}.',
  UnextendFailedInfo: 'Failed to unextend {resource} from {server}.',
  UnextendMultipleRootsWarning: '{resource} belongs to a hierarchy with more than one root resource. These root resources are unextended together:',
  // Delete Resource
  DeleteResourceButton: 'Delete',
  DeleteResourceSelectInfo: 'Select the server and the root resources of the hierarchies to delete.',
  DeleteResourceSelectError: 'There is no resource hierarchy on {server}.',
  DeleteResourceConfirmInfo: 'The following resource hierarchies will be deleted. Do you want to continue?',
  DeleteResourceInProgressInfo: 'Deleting the resource hierarchies. Please wait.',
  DeleteResourceSuccessInfo: '{resource} was deleted from {server}.',
  DeleteResourceFailedInfo: 'Failed to delete {resource} from {server}.',
  // Dependencies
  ParentResource: 'Parent Resource',
  ChildResource: 'Child Resource',
  SelectDependencyMessage: 'Select the server, the parent resource and the child resource.',
  NoValidChildren: 'The selected parent resource has no resource that can become its child.',
  NoValidParents: 'The selected parent resource has no child resource.',
  ConfirmCreateDependencyMessage: 'The following dependency will be created. Do you want to continue?',
  ConfirmDeleteDependencyMessage: 'The following dependency will be deleted. Do you want to continue?',
  ConfirmDeleteDependencyWarning: 'After the dependency is deleted, the child resource no longer follows the parent resource in and out of service.',
  CreateDependencyInProgressMessage: 'Creating the dependency of {child_resource} under {parent_resource}. Please wait.',
  DeleteDependencyInProgressMessage: 'Deleting the dependency of {child_resource} under {parent_resource}. Please wait.',
  CreateDependencySuccessMessage: 'The dependency was created.',
  DeleteDependencySuccessMessage: 'The dependency was deleted.',
  CreateDependencyFailedMessage: 'Failed to create the dependency.',
  DeleteDependencyFailedMessage: 'Failed to delete the dependency.',
  CreateAnotherDependency: 'Create Another Dependency',
  DeleteAnotherDependency: 'Delete Another Dependency',
  ReturnToCreateDependency: 'Return to Create Dependency',
  ReturnToDeleteDependency: 'Return to Delete Dependency',
};

export default lifecycle;
